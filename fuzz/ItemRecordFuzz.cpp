#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/RunContext.h"
#include "items/ItemBase.h"
#include "platform/core/ByteArray.h"

namespace {

constexpr std::size_t kGuidBytes = 20;

// The layout read straight from the bytes: bind, a 20-byte GUID cut at its first zero, the
// value, and for equipment a hole count with one little-endian gem id a hole.
struct Expected {
  std::size_t size = 0;
  items::ItemBase::Record record;
};

bool expect(int classId, const std::uint8_t* at, std::size_t left, Expected& out) {
  std::size_t size = 1 + kGuidBytes + 1;
  if (left < size) return false;
  out.record.bind = static_cast<std::int8_t>(at[0]);
  const char* guid = reinterpret_cast<const char*>(at + 1);
  out.record.guid.assign(guid, strnlen(guid, kGuidBytes));
  out.record.value = at[1 + kGuidBytes];
  if (classId == items::ItemBase::EQUIP_ITEM) {
    if (left < size + 1) return false;
    const std::size_t holes = at[size];
    size += 1;
    if (left < size + holes * 4) return false;
    for (std::size_t i = 0; i < holes; ++i) {
      std::uint32_t gem = 0;
      for (int byte = 3; byte >= 0; --byte) gem = gem << 8 | at[size + i * 4 + byte];
      out.record.gems.push_back(static_cast<std::int32_t>(gem));
    }
    size += holes * 4;
  }
  out.size = size;
  return true;
}

}  // namespace

// Item records read one after another; the first byte picks the item class (10 to 17, or
// one without items), the rest is the records. Each record must match the layout read
// straight from the bytes and take exactly its bytes; a record that does not fit must raise
// the end-of-data error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 16 * 1024;
  if (size == 0 || size > kMaxInput) return 0;
  core::RunContext run;
  const int classId = 10 + bytes[0] % 9;
  const bool hasItems = classId <= items::ItemBase::MINGHUN_ITEM;
  const std::uint8_t* body = bytes + 1;
  platform::ByteArray buffer(body, size - 1);
  buffer.setEndian(platform::Endian::Little);
  while (buffer.bytesAvailable() > 0) {
    const std::size_t at = buffer.position();
    Expected expected;
    const bool fits = expect(classId, body + at, buffer.bytesAvailable(), expected);
    try {
      const auto record = items::ItemBase::readRecord(classId, buffer);
      if (record.has_value() != hasItems) __builtin_trap();
      if (!record) break;
      if (!fits || buffer.position() != at + expected.size) __builtin_trap();
      if (record->bind != expected.record.bind || record->guid != expected.record.guid ||
          record->value != expected.record.value || record->gems != expected.record.gems) {
        __builtin_trap();
      }
    } catch (const platform::EndOfDataError&) {
      if (fits) __builtin_trap();
      break;
    }
  }
  return 0;
}
