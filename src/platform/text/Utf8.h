#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text fields index characters by code point. Invalid UTF-8 bytes decode as U+FFFD.
std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

}  // namespace platform
