/*
 * Composes a task's caption and upper-cases ASCII text, both without locale or stream.
 */
#include "texts.h"

#include <algorithm>
#include <charconv>

std::string TaskCaption(const TTask& task) {
  char text[32]; // built in place: this runs 28 times for every board
  // A 32-bit number takes at most 11 characters, so the longest caption is 11 + 3 + 11 = 25.
  // to_chars writes no terminator, so end marks the length.
  char* end = std::to_chars(text, text + 12, task.A).ptr;
  end = std::copy_n(" + ", 3, end);
  end = std::to_chars(end, text + sizeof text, task.B).ptr;
  return std::string(text, end);
}

std::string AsciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return text;
}
