/*
 * Measures how far two colours stand apart in light, and searches for a shade that stands out
 * enough from a background. ShadeWithContrast looks in a short list of past answers, and on a miss
 * FindShade tries mixes made by Towards, judging each with ContrastRatio. That in turn rests on
 * RelativeLuminance and its table of channel values, built on first use.
 */
#include "contrast.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The light of each 8-bit sRGB channel value, linear from 0 to 1.
const std::array<double, 256>& LinearChannels() {
  static const std::array<double, 256> table = [] {
    // The two branches meet between 10 and 11: 10 / 255 = 0.0392 is divided by 12.92, 11 / 255 =
    // 0.0431 takes the power.
    std::array<double, 256> linear{};
    for (int v = 0; v < 256; ++v) {
      const double c = v / 255.0;
      linear[v] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return linear;
  }();
  return table;
}

// The colour a share of the way (0 to 255) towards the end colour.
QColor Towards(const QColor& color, const QColor& end, int share) {
  // Integer mix: from 100 to 200 at share 51 gives 100 + (5100 + 127) / 255 = 120. Share 0 leaves
  // the channel unchanged.
  auto mix = [share](int from, int to) { return from + ((to - from) * share + 127) / 255; };
  return QColor(mix(color.red(), end.red()), mix(color.green(), end.green()), mix(color.blue(), end.blue()));
}

QColor FindShade(const QColor& color, const QColor& background, double ratio) {
  const QColor rgb = color.toRgb();
  // The two ratios multiply to 21, so the larger is at least about 4.58 on any background; a
  // higher wanted ratio may be out of reach, and then the end colour itself is returned.
  const QColor end = ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
                         ? QColor(Qt::black)
                         : QColor(Qt::white);
  for (int share = 0; share < 255; ++share) {
    const QColor shade = Towards(rgb, end, share);
    if (ContrastRatio(shade, background) >= ratio)
      return shade;
  }
  return end;
}

// The shades asked for last: the window asks for the same few on every turn.
struct TShadeAsked {
  QRgb Color, Background;
  double Ratio;
  QColor Shade;
};
constexpr std::size_t ShadesKept = 8;

} // namespace

double RelativeLuminance(const QColor& color) {
  const QColor rgb = color.toRgb();
  const std::array<double, 256>& linear = LinearChannels();
  // The weights add up to 1, so white gives 1; alpha plays no part.
  return 0.2126 * linear[rgb.red()] + 0.7152 * linear[rgb.green()] + 0.0722 * linear[rgb.blue()];
}

double ContrastRatio(const QColor& a, const QColor& b) {
  double lighter = RelativeLuminance(a), darker = RelativeLuminance(b);
  if (lighter < darker)
    std::swap(lighter, darker);
  return (lighter + 0.05) / (darker + 0.05);
}

QColor ShadeWithContrast(const QColor& color, const QColor& background, double ratio) {
  static std::vector<TShadeAsked> asked;
  const QRgb key = color.rgba(), under = background.rgba();
  for (const TShadeAsked& entry : asked)
    if (entry.Color == key && entry.Background == under && entry.Ratio == ratio)
      return entry.Shade;
  // The oldest entry goes first; a hit does not renew an entry's place.
  if (asked.size() == ShadesKept)
    asked.erase(asked.begin());
  asked.push_back({key, under, ratio, FindShade(color, background, ratio)});
  return asked.back().Shade;
}
