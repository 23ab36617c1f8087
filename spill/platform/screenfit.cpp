#include "screenfit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// A window is never drawn smaller than this: below it nothing can be read.
constexpr double SmallestScale = 0.25;

std::optional<double> Number(const char* text) {
  if (!text || !*text)
    return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || !std::isfinite(value) || value <= 0)
    return std::nullopt;
  return value;
}

std::optional<double> EnvNumber(const char* name) {
  return Number(std::getenv(name));
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The first screen's entry of QT_SCREEN_SCALE_FACTORS: "1.5;2" by screen,
// or "NAME=1.5;..." by name, where the first entry is taken for the first screen.
std::optional<double> FirstScreenFactor() {
  const std::string list = Env("QT_SCREEN_SCALE_FACTORS");
  const std::string first = list.substr(0, list.find_first_of(";,"));
  const std::size_t equals = first.find('=');
  return Number((equals == std::string::npos ? first : first.substr(equals + 1)).c_str());
}

// Qt's rounding of the factor it derives from the desktop's resolution.
double Rounded(double factor) {
  const std::string policy = Env("QT_SCALE_FACTOR_ROUNDING_POLICY");
  const double whole = std::floor(factor), part = factor - whole;
  if (policy == "Round")
    return std::round(factor);
  if (policy == "Ceil")
    return std::ceil(factor);
  if (policy == "Floor")
    return whole;
  if (policy == "RoundPreferFloor")
    return part >= 0.75 ? whole + 1 : whole;
  return factor; // PassThrough, Qt's own choice
}

std::string UserFactor; // QT_SCALE_FACTOR as the user set it
bool UserFactorSet = false;
bool ScaleChanged = false;

} // namespace

TScreenFit FitWindow(const TWindowWish& wish, const TArea& free, const TFrame& frame) {
  const double room =
      std::min(double(free.Width - frame.Left - frame.Right) / (wish.Width * wish.UserScale),
               double(free.Height - frame.Top - frame.Bottom) / (wish.Height * wish.UserScale));
  TScreenFit fit;
  fit.Scale = std::clamp(room, SmallestScale / wish.UserScale, 1.0);
  const double scale = fit.Scale * wish.UserScale;
  // The frame's top-left corner goes where the window is moved to.
  const auto place = [scale](int wanted, int low, int outer, int high) {
    const int screen = int(std::lround(wanted * scale));
    if (screen + outer > high)
      return int(std::floor((high - outer) / scale));
    if (screen < low)
      return int(std::ceil(low / scale));
    return wanted;
  };
  const int width = int(std::lround(wish.Width * scale)) + frame.Left + frame.Right;
  const int height = int(std::lround(wish.Height * scale)) + frame.Top + frame.Bottom;
  fit.Left = place(wish.Left, free.Left, width, free.Left + free.Width);
  fit.Top = place(wish.Top, free.Top, height, free.Top + free.Height);
  return fit;
}

double UserScale(int xftDpi) {
  double scale = EnvNumber("QT_SCALE_FACTOR").value_or(1);
  if (const std::optional<double> screen = FirstScreenFactor())
    return scale * *screen; // it replaces the factor from the resolution
  if (Env("QT_ENABLE_HIGHDPI_SCALING") == "0")
    return scale;
  const double dpi = EnvNumber("QT_FONT_DPI").value_or(xftDpi > 0 ? xftDpi : 96);
  return scale * Rounded(dpi / 96);
}

void PrepareScale(const TScreenFit& fit) {
  if (fit.Scale == 1)
    return;
  const char* user = std::getenv("QT_SCALE_FACTOR");
  UserFactorSet = user != nullptr;
  UserFactor = user ? user : "";
  std::ostringstream factor;
  factor.imbue(std::locale::classic());
  factor.precision(17);
  factor << EnvNumber("QT_SCALE_FACTOR").value_or(1) * fit.Scale;
  setenv("QT_SCALE_FACTOR", factor.str().c_str(), 1);
  ScaleChanged = true;
}

void RestoreUserScale() {
  if (!ScaleChanged)
    return;
  if (UserFactorSet)
    setenv("QT_SCALE_FACTOR", UserFactor.c_str(), 1);
  else
    unsetenv("QT_SCALE_FACTOR");
  ScaleChanged = false;
}
