#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// JSON decoding that reports malformed text as an error instead of throwing.
class Json {
 public:
  struct Result {
    nlohmann::json value;  // null when parsing failed
    std::string error;     // empty on success
    bool ok() const { return error.empty(); }
  };

  // Parses UTF-8 text; a leading byte order mark is skipped.
  static Result parse(std::string_view text);
};

}  // namespace platform
