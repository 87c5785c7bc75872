#pragma once

#include "platform/core/ByteArray.h"

namespace devserver {

// An empty frame body in the protocol's byte order.
inline platform::ByteArray littleEndian() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  return body;
}

}  // namespace devserver
