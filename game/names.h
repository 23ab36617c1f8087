// The cleaning of a player's name, as the rules apply it before they judge it.
#pragma once

#include <string>

// The text without what never enters a name: control characters, line and
// paragraph separators, the characters Unicode marks as ignorable in display
// (bidirectional controls, zero-width characters, joiners, …), and bytes that
// are no well-formed UTF-8. Cleaning a cleaned name changes nothing.
std::string CleanName(const std::string& text);

// Whether the text is empty or holds nothing but spaces (any of Unicode's
// space separators).
bool IsBlank(const std::string& text);
