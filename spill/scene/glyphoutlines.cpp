#include "glyphoutlines.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// The task fonts of the scales a window has had; a font beyond them is
// rarely used again.
constexpr std::size_t FontsKept = 4;

} // namespace

// FreeType hands a glyph's outline over at the size of the font's design
// grid, running the font's hinting program at that size first: loading one
// costs far more than filling or stroking it. The font's own tables give
// the same outline for a small part of that; the engine's is the fallback.
// The task texts repeat the same few digits.
const QPainterPath& TGlyphOutlines::Of(const QRawFont& font, quint32 glyph) {
  auto entry = std::find_if(FFonts.begin(), FFonts.end(),
                            [&font](const TFontGlyphs& kept) { return kept.Font == font; });
  if (entry == FFonts.end()) {
    if (FFonts.size() >= FontsKept)
      FFonts.erase(FFonts.begin());
    FFonts.push_back({font, TTrueTypeOutline::FromFont(font), {}});
    entry = std::prev(FFonts.end());
  }
  QHash<quint32, QPainterPath>& paths = entry->Paths;
  auto found = paths.find(glyph);
  if (found == paths.end()) {
    std::optional<QPainterPath> read = entry->Tables.Path(glyph, font.pixelSize());
    found = paths.insert(glyph, read ? *std::move(read) : font.pathForGlyph(glyph));
  }
  return *found;
}
