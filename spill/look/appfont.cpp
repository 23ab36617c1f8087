#include "appfont.h"

#include "scene/scaling.h"
#include "tables/layout.h"

#include <QApplication>
#include <QFontDatabase>

QString ChosenFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : PreferredFamilies)
    if (installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive))
      return QString::fromLatin1(family);
  return {};
}

QFont WindowFont() {
  QFont font = QApplication::font();
  const QString family = ChosenFamily();
  if (!family.isEmpty())
    font.setFamilies({family});
  font.setPixelSize(FontStyles[frDefault].PixelSize);
  font.setBold(false);
  font.setItalic(false);
  font.setUnderline(false);
  // The texts are Latin and need no OpenType shaping, and unhinted glyphs
  // load far cheaper at start-up; at 17 px and up neither shows to the eye.
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// A font set without a class name replaces the platform's fonts per class
// (menus, message boxes, item views), so one call reaches them all. An edit
// box lays its first text out in it, before it takes its own font: at the
// window's size, that loads no font of a size nothing shows.
void InstallAppFont(double scale) {
  QFont font = WindowFont();
  font.setPixelSize(ScaledLength(FontStyles[frDefault].PixelSize, scale));
  QApplication::setFont(font);
}
