/*
 * Checks a byte buffer whose reads and writes share one position: values are written, the position
 * is set back, and the reads must follow in the order of the writes. Multi-byte numbers follow the
 * byte order set on the buffer. A read that asks for more than is left throws and leaves the
 * position alone, while a write beyond the end grows the buffer.
 */
#include "platform/core/ByteArray.h"

#include <gtest/gtest.h>

#include <vector>

using platform::ByteArray;
using platform::EndOfDataError;
using platform::Endian;

TEST(ByteArrayTest, TypedRoundTripInBothEndians) {
  for (Endian endian : {Endian::Little, Endian::Big}) {
    ByteArray b;
    b.setEndian(endian);
    b.writeBoolean(true);
    b.writeByte(-2);
    b.writeShort(-12345);
    b.writeShort(0xFEDC);
    b.writeInt(-123456789);
    b.writeUnsignedInt(0xDEADBEEF);
    b.writeFloat(1.5f);
    b.writeDouble(-2.25);
    b.writeUTF("版本 1");
    b.writeUTFBytes("ok");
    // writeUTF puts a two-byte length before the text, whose UTF-8 form takes 3 + 3 + 1 + 1 = 8
    // bytes; writeUTFBytes adds its 2 bytes bare. The total is 38.
    EXPECT_EQ(b.length(), 1u + 1 + 2 + 2 + 4 + 4 + 4 + 8 + 2 + 8 + 2);
    b.setPosition(0);
    EXPECT_TRUE(b.readBoolean());
    EXPECT_EQ(b.readByte(), -2);
    EXPECT_EQ(b.readShort(), -12345);
    EXPECT_EQ(b.readUnsignedShort(), 0xFEDC);
    EXPECT_EQ(b.readInt(), -123456789);
    EXPECT_EQ(b.readUnsignedInt(), 0xDEADBEEFu);
    EXPECT_EQ(b.readFloat(), 1.5f);
    EXPECT_EQ(b.readDouble(), -2.25);
    EXPECT_EQ(b.readUTF(), "版本 1");
    EXPECT_EQ(b.readUTFBytes(2), "ok");
    EXPECT_EQ(b.bytesAvailable(), 0u);
  }
}

TEST(ByteArrayTest, LittleEndianLayout) {
  ByteArray b;
  b.setEndian(Endian::Little);
  b.writeInt(0x01020304);
  b.writeShort(0x0506);
  EXPECT_EQ(b.bytes(), (std::vector<std::uint8_t>{4, 3, 2, 1, 6, 5}));
}

TEST(ByteArrayTest, ReadPastEndRaisesAndKeepsPosition) {
  ByteArray b;
  b.writeByte(1);
  b.writeByte(2);
  b.writeByte(3);
  b.setPosition(1);
  // An int needs 4 bytes and only 2 are left after position 1.
  EXPECT_THROW(b.readInt(), EndOfDataError);
  EXPECT_EQ(b.position(), 1u);
  EXPECT_THROW(b.readUTFBytes(3), EndOfDataError);
  EXPECT_THROW(b.readBytes(5), EndOfDataError);
  EXPECT_EQ(b.position(), 1u);
  // A u16 count that claims more than is there leaves the count unread too.
  ByteArray u;
  u.writeShort(10);
  u.writeUTFBytes("abc");
  u.setPosition(0);
  EXPECT_THROW(u.readUTF(), EndOfDataError);
  EXPECT_EQ(u.position(), 0u);
}

TEST(ByteArrayTest, FixedWidthTextEndsAtNulAndSkipsBom) {
  ByteArray b;
  b.writeUTFBytes("name");
  b.writeBytes(std::vector<std::uint8_t>(28, 0).data(), 28);
  b.writeUTFBytes("\xEF\xBB\xBFhi");
  b.setPosition(0);
  // The field is 4 letters plus 28 zeros. The text stops at the first zero, yet the position moves
  // over all 32 bytes, so the next field starts where it should.
  EXPECT_EQ(b.readUTFBytes(32), "name");
  EXPECT_EQ(b.position(), 32u);
  EXPECT_EQ(b.readUTFBytes(5), "hi");
}

TEST(ByteArrayTest, BytesCopiesOffsetsAndClear) {
  ByteArray src;
  src.writeUTFBytes("abcdef");
  ByteArray dst;
  src.setPosition(2);
  // Copies "cde" from position 2 to offsets 1 to 3 of dst, which grows to 4 bytes.
  src.readBytes(dst, 1, 3);
  EXPECT_EQ(dst.length(), 4u);
  EXPECT_EQ(dst[1], 'c');
  EXPECT_EQ(src.position(), 5u);
  src.setPosition(0);
  src.readBytes(dst);  // 0: all that is available
  EXPECT_EQ(dst.length(), 6u);

  ByteArray out;
  out.writeBytes(src, 4);
  EXPECT_EQ(out.length(), 2u);
  out.writeBytes(out);  // appending itself is safe
  EXPECT_EQ(out.length(), 4u);
  out.setPosition(6);
  // Length is 4 and the position 6, so bytes 4 and 5 become zero and the 9 lands at index 6.
  out.writeByte(9);  // writing past the end pads with zeros
  EXPECT_EQ(out.length(), 7u);
  EXPECT_EQ(out[5], 0);
  out.clear();
  EXPECT_EQ(out.length(), 0u);
  EXPECT_EQ(out.position(), 0u);

  ByteArray empty, sink;
  empty.readBytes(sink);  // nothing available: nothing copied
  EXPECT_EQ(sink.length(), 0u);
}
