/*
 * Pins the wire layout of the message header: a signed 16-bit number, a signed 8-bit key and a
 * signed 32-bit length, seven little-endian bytes in all.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/protocols/FrameHeader.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(FrameHeaderTest, ReadsAndWritesLittleEndianWhateverTheBufferSays) {
  struct Case {
    Bytes bytes;
    FrameHeader header;
  };
  // Low byte first, 0x30 0x02 is 0x0230 = 560 and 0x00 0x80 is -32768. The rows with 0xFF check
  // that all three fields keep their sign.
  const Case cases[] = {
      {{0x30, 0x02, 0x00, 0x08, 0x00, 0x00, 0x00}, {560, 0, 8}},
      {{0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00}, {-1, 1, 0}},
      {{0x79, 0x00, 0x01, 0x00, 0x00, 0x40, 0x00}, {121, 1, 4 * 1024 * 1024}},
      {{0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {-32768, -1, -1}},
  };
  for (const Case& c : cases) {
    // Reading and writing must ignore the buffer's own byte order and leave that setting as they
    // found it.
    for (const platform::Endian endian : {platform::Endian::Little, platform::Endian::Big}) {
      platform::ByteArray in(c.bytes);
      in.setEndian(endian);
      const FrameHeader read = FrameHeader::read(in);
      EXPECT_EQ(read.number, c.header.number);
      EXPECT_EQ(read.key, c.header.key);
      EXPECT_EQ(read.length, c.header.length);
      EXPECT_EQ(in.position(), FrameHeader::SIZE);
      EXPECT_EQ(in.endian(), endian);

      platform::ByteArray out;
      out.setEndian(endian);
      c.header.write(out);
      EXPECT_EQ(out.bytes(), c.bytes);
      EXPECT_EQ(out.endian(), endian);
    }
  }
}

TEST(FrameHeaderTest, AShortHeaderThrowsAndMovesNothing) {
  platform::ByteArray in(Bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});
  // Six bytes remain from here, one short of a header. The position must return to 2 rather than
  // stay behind the fields that could still be read.
  in.setPosition(2);
  EXPECT_THROW(FrameHeader::read(in), platform::EndOfDataError);
  EXPECT_EQ(in.position(), 2u);
}

}  // namespace
}  // namespace core
