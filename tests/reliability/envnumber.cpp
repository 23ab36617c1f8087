/*
 * Turns decimal text into a 32-bit number, and does so for an environment variable, where an unset
 * one yields the fallback and an unreadable one an error.
 */
#include "envnumber.h"

#include <cstdlib>
#include <limits>

std::optional<std::uint32_t> ParseUnsigned32(std::string_view text) {
  if (text.empty())
    return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + std::uint64_t(c - '0');
    // Tested after each digit, so value is at most 42949672959 here and long input cannot wrap the
    // 64 bits.
    if (value > std::numeric_limits<std::uint32_t>::max())
      return std::nullopt;
  }
  return std::uint32_t(value);
}

std::optional<std::uint32_t> EnvUnsigned32(const char* name, std::uint32_t fallback, std::string* error) {
  const char* text = std::getenv(name);
  if (!text)
    return fallback;
  const auto value = ParseUnsigned32(text);
  if (!value)
    *error =
        std::string(name) + "=\"" + text + "\" is not an unsigned 32-bit decimal number (0 to 4294967295)";
  return value;
}
