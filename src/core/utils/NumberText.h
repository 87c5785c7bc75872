#pragma once

#include <cstdint>
#include <string_view>

namespace core {

// Whole numbers typed into text fields.
class NumberText {
 public:
  // The leading whole number of a text, 0 when there is none; a number beyond 32 bits reads
  // as the nearest 32-bit bound, so that a long typed number is clamped like any other.
  static std::int32_t readInt(std::string_view text);
};

}  // namespace core
