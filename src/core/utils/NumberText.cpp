/*
 * Reads a leading integer in 64 bits and clamps it to 32, so "12abc" gives 12 and "3000000000"
 * gives 2147483647.
 */
#include "core/utils/NumberText.h"

#include <charconv>
#include <limits>

namespace core {

std::int32_t NumberText::readInt(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Beyond 64 bits from_chars leaves number at 0, so the sign has to be taken from the text.
  if (error == std::errc::result_out_of_range) {
    return text.starts_with('-') ? std::numeric_limits<std::int32_t>::min()
                                 : std::numeric_limits<std::int32_t>::max();
  }
  // Text that starts with a blank or a plus sign also ends here.
  if (error != std::errc{}) return 0;
  if (number > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (number < std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(number);
}

}  // namespace core
