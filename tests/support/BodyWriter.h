#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ByteArray.h"

namespace support {

// A message body written field by field, little-endian as the server writes it. A fixture's
// body class derives from it (BodyWriter<Body>) to add the records of its messages.
template <class Self>
class BodyWriter {
 public:
  BodyWriter() { m_bytes.setEndian(platform::Endian::Little); }
  Self& i8(int value) {
    m_bytes.writeByte(value);
    return self();
  }
  Self& i16(int value) {
    m_bytes.writeShort(value);
    return self();
  }
  Self& i32(std::int32_t value) {
    m_bytes.writeInt(value);
    return self();
  }
  Self& u32(std::uint32_t value) {
    m_bytes.writeUnsignedInt(value);
    return self();
  }
  // A 20-byte GUID field, zero-filled.
  Self& guid(const std::string& text) {
    std::string field = text;
    field.resize(20, '\0');
    m_bytes.writeBytes(field.data(), field.size());
    return self();
  }
  std::vector<std::uint8_t> bytes() const { return m_bytes.bytes(); }
  // The body less its last `cut` bytes, to be read from position 0.
  platform::ByteArray buffer(std::size_t cut = 0) const {
    std::vector<std::uint8_t> kept = bytes();
    kept.resize(kept.size() - cut);
    platform::ByteArray copy(std::move(kept));
    copy.setEndian(platform::Endian::Little);
    return copy;
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }

  platform::ByteArray m_bytes;
};

}  // namespace support
