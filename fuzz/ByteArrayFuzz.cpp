// Drives ByteArray reads with arbitrary bytes: the first byte picks endian, each
// following byte picks the next read. Every read either succeeds or raises
// EndOfDataError with the position unchanged.
#include <cstdint>
#include <cstdlib>

#include "platform/core/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 4096;
  if (size < 2 || size > kMaxInput) return 0;
  const std::size_t ops = std::min<std::size_t>(size / 2, 64);
  platform::ByteArray script(data, ops);
  platform::ByteArray bytes(data + ops, size - ops);
  bytes.setEndian((data[0] & 1) ? platform::Endian::Little : platform::Endian::Big);
  for (std::size_t i = 1; i < ops; ++i) {
    const std::size_t before = bytes.position();
    try {
      switch (script[i] % 12) {
        case 0: bytes.readBoolean(); break;
        case 1: bytes.readByte(); break;
        case 2: bytes.readUnsignedShort(); break;
        case 3: bytes.readInt(); break;
        case 4: bytes.readUnsignedInt(); break;
        case 5: bytes.readFloat(); break;
        case 6: bytes.readDouble(); break;
        case 7: bytes.readUTF(); break;
        case 8: bytes.readUTFBytes(script[i] / 12); break;
        case 9: bytes.readBytes(script[i] / 12); break;
        case 10: bytes.setPosition(script[i] / 12); break;
        default: {
          platform::ByteArray dst;
          bytes.readBytes(dst, script[i] / 24, 0);
        }
      }
    } catch (const platform::EndOfDataError&) {
      if (bytes.position() != before) std::abort();
    }
  }
  return 0;
}
