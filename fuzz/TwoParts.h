#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A fuzz input read as two texts split at its first NUL; without a NUL the second is empty.
struct TwoParts {
  std::string_view first;
  std::string_view second;
  bool split = false;
};

inline TwoParts twoParts(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\0');
  if (cut == std::string_view::npos) return {input, {}, false};
  return {input.substr(0, cut), input.substr(cut + 1), true};
}
