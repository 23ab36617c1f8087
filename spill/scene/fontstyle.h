// The text styles of the scene's items: each font role is the window's font
// at one pixel height and style.
#pragma once

#include <array>

enum TFontRole { frDefault, frTitle, frUnderlined, frRoundCaption, frCell, frBold };
constexpr int FontRoleCount = frBold + 1;

struct TFontStyle {
  int PixelSize;
  bool Bold;
  bool Underline;
};
constexpr std::array<TFontStyle, FontRoleCount> FontStyles = {{
    {17, false, false}, // frDefault
    {22, true, false},  // frTitle
    {17, false, true},  // frUnderlined
    {17, true, true},   // frRoundCaption
    {23, false, false}, // frCell
    {17, true, false},  // frBold: a highlighted step
}};
static_assert(
    [] {
      for (const TFontStyle& style : FontStyles)
        if (style.PixelSize <= 0)
          return false;
      return true;
    }(),
    "every font role needs its style in FontStyles");
