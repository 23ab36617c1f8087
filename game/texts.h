// Texts the rules compose from the game state, for the window's captions.
#pragma once

#include "types.h"

#include <string>

// A task as its field shows it: both numbers in decimal joined by " + ", e.g. "12 + 9".
std::string TaskCaption(const TTask& task);

// The text with the ASCII letters a to z turned into A to Z; every other byte,
// accented letters and the rest of UTF-8 included, stays as it is.
std::string AsciiUpper(std::string text);
