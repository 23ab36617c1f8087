#include "glyphoutlines.h"

#include <algorithm>
#include <iterator>

namespace {

// The task fonts of the scales a window has had; a font beyond them is
// rarely used again.
constexpr std::size_t FontsKept = 4;

} // namespace

// FreeType hands a glyph's outline over at the size of the font's design
// grid, running the font's hinting program at that size first: loading one
// costs far more than filling or stroking it, and the task texts repeat the
// same few digits.
const QPainterPath& TGlyphOutlines::Of(const QRawFont& font, quint32 glyph) {
  auto entry = std::find_if(FFonts.begin(), FFonts.end(),
                            [&font](const TFontGlyphs& kept) { return kept.Font == font; });
  if (entry == FFonts.end()) {
    if (FFonts.size() >= FontsKept)
      FFonts.erase(FFonts.begin());
    FFonts.push_back({font, {}});
    entry = std::prev(FFonts.end());
  }
  QHash<quint32, QPainterPath>& paths = entry->Paths;
  auto found = paths.find(glyph);
  if (found == paths.end())
    found = paths.insert(glyph, font.pathForGlyph(glyph));
  return *found;
}
