// The name rules as the tests know them, written apart from the game's own:
// what a typed name keeps, and which names look empty.
#pragma once

#include <string>

// The text without its control characters (C0, DEL, C1), line and paragraph
// separators, interlinear annotation marks and Default_Ignorable_Code_Point
// characters (bidirectional controls, zero-width characters, joiners, soft
// hyphen, variation selectors, tags), each found by its UTF-8 bytes, and
// without the bytes that are no well-formed UTF-8.
std::string KeptName(const std::string& text);

// Whether the text is empty or made of Unicode's space separators alone.
bool LooksEmpty(const std::string& text);
