#include <cstddef>
#include <cstdint>

#include "core/RunContext.h"
#include "items/ItemBase.h"
#include "platform/core/ByteArray.h"

// Item records read one after another; the first byte picks the item class (10 to 17, or
// one without items), the rest is the records.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 16 * 1024;
  if (size == 0 || size > kMaxInput) return 0;
  core::RunContext run;
  const int classId = 10 + bytes[0] % 9;
  platform::ByteArray buffer(bytes + 1, size - 1);
  buffer.setEndian(platform::Endian::Little);
  try {
    while (buffer.bytesAvailable() > 0) {
      const auto record = items::ItemBase::readRecord(classId, buffer);
      if (!record) break;
      if (record->guid.size() > 20 || record->value > 255) __builtin_trap();
    }
  } catch (const platform::EndOfDataError&) {
  }
  return 0;
}
