// The scene's fonts and text runs: each text shaped once in each font role,
// and set in the glyphs of the text size's font where a role would need a
// font of its own.
#include "scene.h"

#include "scaling.h"
#include "textrun.h"

QFont TScene::FontOf(TFontRole role) const {
  const TFontStyle& style = FontStyles[role];
  QFont face = font();
  face.setPixelSize(ScaledLength(style.PixelSize, FScale));
  face.setBold(style.Bold);
  face.setUnderline(style.Underline);
  return face;
}

// A role in a size of its own is set in the glyphs of its weight's font at
// the window's text size, scaled to its size: the scene then loads a font
// for each weight, not one for each size. None for an underlined role, and
// none where the layout does more than set glyphs side by side: for a font
// it shapes, or spaces out.
QRawFont TScene::GlyphsOf(TFontRole role) const {
  const TFontStyle& style = FontStyles[role];
  const QFont face = font();
  if (style.Underline || style.PixelSize == FontStyles[frDefault].PixelSize ||
      !(face.styleStrategy() & QFont::PreferNoShaping) || face.letterSpacing() != 0 ||
      face.wordSpacing() != 0 || face.capitalization() != QFont::MixedCase)
    return {};
  QRawFont& glyphs = FGlyphFonts[role];
  if (!glyphs.isValid()) {
    QFont text = FontOf(frDefault);
    text.setBold(style.Bold);
    glyphs = QRawFont::fromFont(text);
    glyphs.setPixelSize(FontOf(role).pixelSize());
  }
  return glyphs;
}

// A measured text is laid out in its font, so that its size is what the
// font's metrics give it.
TScene::TRunKey TScene::KeyFor(TFontRole role, const QString& text, bool measured) const {
  return {role, !measured && TTextRun::Fits(text, GlyphsOf(role)), text};
}

// Equal texts in equal fonts share one run; runs no item shows any more are
// dropped once the table of runs has grown well beyond the items.
std::shared_ptr<const TTextRun> TScene::RunFor(TFontRole role, const QString& text, bool measured) {
  const TRunKey key = KeyFor(role, text, measured);
  if (const auto found = FRunsByText.find(key); found != FRunsByText.end())
    if (std::shared_ptr<const TTextRun> run = found->second.lock())
      return run;
  if (FRunsByText.size() > 2 * FItems.size())
    std::erase_if(FRunsByText, [](const auto& entry) { return entry.second.expired(); });
  auto run = std::get<bool>(key) ? std::make_shared<const TTextRun>(text, GlyphsOf(role))
                                 : std::make_shared<const TTextRun>(text, FontOf(role), this);
  FRunsByText[key] = run;
  return run;
}
