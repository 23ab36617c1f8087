// Numbers the tests take from the environment (the monkey's seed and length):
// unsigned 32-bit decimal, so that every seed a run prints replays that run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value of text made of the digits 0-9 only (at least one, leading zeros
// allowed), at most 4294967295; nothing for anything else: empty, a sign,
// spaces, other characters, or a value too large.
std::optional<std::uint32_t> ParseUnsigned32(std::string_view text);

// The number in environment variable name, or fallback if it is not set. A
// value that does not parse leaves the result empty and puts a message naming
// the variable into error.
std::optional<std::uint32_t> EnvUnsigned32(const char* name, std::uint32_t fallback, std::string* error);
