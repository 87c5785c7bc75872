#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Md5 {
 public:
  // The digest as 32 lower-case hexadecimal digits.
  static std::string hex(const void* data, std::size_t size);
  static std::string hex(std::string_view text) { return hex(text.data(), text.size()); }
};

}  // namespace platform
