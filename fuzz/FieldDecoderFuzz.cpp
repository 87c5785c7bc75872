// Reads a type list, nested lists included, from the input's first bytes, then decodes the
// rest as a reply body with it. Decoding either gives values or raises the body's
// end-of-data error; nothing else is thrown and a refused count allocates nothing.
#include <cstddef>
#include <cstdint>

#include "core/protocols/DataUtils.h"
#include "core/protocols/Protocol.h"
#include "platform/core/ByteArray.h"

namespace {

constexpr std::size_t kMaxInput = 4096;
constexpr int kMaxDepth = 4;
constexpr std::uint8_t kEndOfList = 0xff;

// One byte a field: its type (the last type opens a nested list), or kEndOfList to close
// the list being read.
core::TypeList readTypes(const std::uint8_t*& at, const std::uint8_t* end, int depth) {
  constexpr int kTypes = static_cast<int>(core::FieldType::List) + 1;
  core::TypeList types;
  while (at != end) {
    const std::uint8_t byte = *at++;
    if (byte == kEndOfList) break;
    const auto type = static_cast<core::FieldType>(byte % kTypes);
    if (type == core::FieldType::List) {
      if (depth == kMaxDepth) continue;
      types.push_back(core::DataUtils::list(readTypes(at, end, depth + 1)));
    } else {
      types.emplace_back(type);
    }
  }
  return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > kMaxInput) return 0;
  // The first byte is the length of the type description.
  const std::size_t described = std::min<std::size_t>(data[0], size - 1);
  const std::uint8_t* at = data + 1;
  const core::TypeList types = readTypes(at, data + 1 + described, 0);
  platform::ByteArray body(data + 1 + described, size - 1 - described);
  body.setEndian(platform::Endian::Little);
  try {
    (void)core::Protocol::analyze(body, types);
  } catch (const platform::EndOfDataError&) {
  }
  return 0;
}
