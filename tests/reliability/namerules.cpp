/*
 * Filters a name given as UTF-8 and tells whether a name consists of blanks alone. Both functions
 * look characters up in sets of encoded bytes, built from the tables on first use. KeptName leaves
 * out malformed bytes and the characters of Dropped. LooksEmpty knows only Blank, so a tab counts
 * as content unless KeptName has removed it before.
 */
#include "namerules.h"

#include <unordered_set>

namespace {

// Both ends belong to the span.
struct TSpan {
  char32_t First, Last;
};

// An entry from 0x20 to 0x7E would have no effect here, because KeptName keeps those bytes without
// asking the set.
constexpr TSpan Dropped[] = {
    {0x00, 0x1F},       {0x7F, 0x9F},     {0xAD, 0xAD},     {0x34F, 0x34F},     {0x61C, 0x61C},
    {0x115F, 0x1160},   {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F},   {0x2028, 0x2029},
    {0x202A, 0x202E},   {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8}, {0xFFF9, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
};
constexpr TSpan Blank[] = {{0x20, 0x20},     {0xA0, 0xA0},     {0x1680, 0x1680}, {0x2000, 0x200A},
                           {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};

// For example, 0xE9 becomes 0xC3 0xA9: 0xE9 >> 6 is 3, and the low six bits are 0x29. Nothing here
// limits c, so CharacterAt tests for 0x10FFFF first.
std::string Utf8(char32_t c) {
  std::string bytes;
  if (c < 0x80) {
    bytes += char(c);
  } else if (c < 0x800) {
    bytes += char(0xC0 | c >> 6);
    bytes += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes += char(0xE0 | c >> 12);
    bytes += char(0x80 | (c >> 6 & 0x3F));
    bytes += char(0x80 | (c & 0x3F));
  } else {
    bytes += char(0xF0 | c >> 18);
    bytes += char(0x80 | (c >> 12 & 0x3F));
    bytes += char(0x80 | (c >> 6 & 0x3F));
    bytes += char(0x80 | (c & 0x3F));
  }
  return bytes;
}

template <class TSpans> std::unordered_set<std::string> Encodings(const TSpans& spans) {
  std::unordered_set<std::string> all;
  for (const TSpan& span : spans)
    for (char32_t c = span.First; c <= span.Last; ++c)
      all.insert(Utf8(c));
  return all;
}

// The length of the UTF-8 character at at: the bytes its lead byte asks
// for, if they decode to a code point whose shortest encoding they are; 0
// for a byte that starts no character.
std::size_t CharacterAt(const std::string& text, std::size_t at) {
  const unsigned char lead = text[at];
  const std::size_t length = lead < 0x80       ? 1
                             : lead >> 5 == 6  ? 2
                             : lead >> 4 == 14 ? 3
                             : lead >> 3 == 30 ? 4
                                               : 0;
  if (length == 0 || at + length > text.size())
    return 0;
  // The mask strips the length bits from the lead byte: it is 0x1F, 0x0F and 0x07 for lengths 2, 3
  // and 4.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = text[at + i];
    if (next >> 6 != 2)
      return 0;
    code = code << 6 | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Encoding the code again exposes overlong forms: 0xC0 0x80 decodes to 0, which takes one byte
  // and not two, so the result is 0.
  return !surrogate && code <= 0x10FFFF && Utf8(code) == text.substr(at, length) ? length : 0;
}

// The length of the member of set that text holds at at, longest first; 0 if none.
std::size_t MatchAt(const std::unordered_set<std::string>& set, const std::string& text, std::size_t at) {
  for (std::size_t length = 4; length >= 1; --length)
    if (at + length <= text.size() && set.count(text.substr(at, length)))
      return length;
  return 0;
}

} // namespace

std::string KeptName(const std::string& text) {
  static const std::unordered_set<std::string> dropped = Encodings(Dropped);
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char byte = text[at];
    if (byte >= 0x20 && byte < 0x7F) { // printable ASCII: kept, and no dropped character starts so
      kept += text[at++];
      continue;
    }
    const std::size_t length = CharacterAt(text, at);
    if (length > 0 && MatchAt(dropped, text, at) == 0)
      kept.append(text, at, length);
    // A byte that starts no character is skipped alone, so the next one is judged afresh: of 0xC3
    // followed by A, only the A is kept.
    at += length == 0 ? 1 : length;
  }
  return kept;
}

bool LooksEmpty(const std::string& text) {
  static const std::unordered_set<std::string> blank = Encodings(Blank);
  // An empty text skips the loop and counts as empty; a malformed byte matches nothing and gives
  // false.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t match = MatchAt(blank, text, at);
    if (match == 0)
      return false;
    at += match;
  }
  return true;
}
