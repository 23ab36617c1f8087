// What may enter a player's name: a small UTF-8 reader and the tables of
// the characters a name leaves out.
#include "names.h"

#include <cstddef>

namespace {

struct TRange {
  char32_t First;
  char32_t Last;
};

// What never enters a name, since it shows differently in the name box and in
// the round caption, or not at all: the control characters (C0, DEL, C1), the
// line and paragraph separators, the interlinear annotation marks, and the
// characters Unicode marks as ignorable in display (Default_Ignorable_Code_Point),
// which hold the bidirectional controls, the zero-width characters and joiners,
// the soft hyphen, the variation selectors and the tags.
constexpr TRange Removed[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// The spaces (Unicode's space separators): a name of these alone looks empty.
constexpr TRange Spaces[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

template <std::size_t N> bool IsIn(const TRange (&ranges)[N], char32_t c) {
  for (const TRange& range : ranges)
    if (c >= range.First && c <= range.Last)
      return true;
  return false;
}

// One character of UTF-8 at text[at]: its code point and its length in bytes;
// length 0 when the bytes there are no well-formed UTF-8.
struct TChar {
  char32_t Code;
  std::size_t Length;
};
TChar CharAt(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80)
    return {lead, 1};
  // The lead byte gives the length, the first bits and the range of the second byte.
  std::size_t length = 0;
  char32_t code = 0;
  unsigned low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2, code = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3, code = lead & 0x0F, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4, code = lead & 0x07, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
  else
    return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byte(i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
      return {0, 0};
    code = code << 6 | (next & 0x3F);
  }
  return {code, length};
}

} // namespace

// The characters of the text that may enter a name: those not in Removed.
// A byte that is no part of well-formed UTF-8 is no character and goes too,
// so the name is UTF-8 throughout and cleaning it again changes nothing.
std::string CleanName(const std::string& text) {
  std::string name;
  name.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const TChar c = CharAt(text, at);
    if (c.Length != 0 && !IsIn(Removed, c.Code))
      name.append(text, at, c.Length);
    at += c.Length == 0 ? 1 : c.Length;
  }
  return name;
}

// Whether the text is empty or holds nothing but spaces.
bool IsBlank(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const TChar c = CharAt(text, at);
    if (c.Length == 0 || !IsIn(Spaces, c.Code))
      return false;
    at += c.Length;
  }
  return true;
}
