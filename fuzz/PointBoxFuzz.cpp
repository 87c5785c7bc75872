// Reads four bytes as the distribute dialog's maximum and the rest as the typed text. The
// corrected text is the typed one or the maximum, and never reads above the maximum.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/utils/NumberText.h"
#include "role/PointBox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 4 * 1024;
  if (size < sizeof(std::int32_t) || size > kMaxInput) return 0;
  std::int32_t max = 0;
  std::memcpy(&max, data, sizeof max);
  const std::string typed(reinterpret_cast<const char*>(data) + sizeof max, size - sizeof max);
  const std::string shown = role::PointBox::corrected(typed, max);
  if (shown != typed && shown != std::to_string(max)) std::abort();
  if (core::NumberText::readInt(shown) > max) std::abort();
  return 0;
}
