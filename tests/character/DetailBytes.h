#pragma once

#include <cstdint>
#include <string>

#include "core/protocols/DataUtils.h"
#include "platform/core/ByteArray.h"

namespace testing_character {

// A little-endian body written field by field, to spell out a reply's bytes.
struct DetailBytes {
  DetailBytes() { body.setEndian(platform::Endian::Little); }
  DetailBytes& text(const std::string& value, std::size_t width) {
    body.writeUTFBytes(core::DataUtils::transStrToByteArray(value, width));
    return *this;
  }
  DetailBytes& guid(const std::string& value) { return text(value, core::DataUtils::SIZE20); }
  DetailBytes& masks(std::uint32_t first, std::uint32_t second) {
    body.writeUnsignedInt(first);
    body.writeUnsignedInt(second);
    return *this;
  }
  DetailBytes& i8(int value) {
    body.writeByte(value);
    return *this;
  }
  DetailBytes& i32(std::int32_t value) {
    body.writeInt(value);
    return *this;
  }
  DetailBytes& f32(float value) {
    body.writeFloat(value);
    return *this;
  }
  // The body from its first byte.
  platform::ByteArray& read() {
    body.setPosition(0);
    return body;
  }

  platform::ByteArray body;
};

}  // namespace testing_character
