/*
 * Converts single protocol fields between Value and the bytes of a ByteArray, with one switch case
 * per FieldType. Integers travel through Value as 64-bit numbers and are narrowed on writing.
 * Fixed-width texts are zero-padded blocks, built by transStrToByteArray() and cut at the first
 * zero byte by readFixedText(). JSONUtil, DynamicUtil and List are not handled by read() or
 * write(), which leave the buffer untouched for them.
 */
#include "core/protocols/DataUtils.h"

#include <algorithm>
#include <cctype>

namespace core {

namespace {

std::string readFixedText(platform::ByteArray& buffer, std::size_t width) {
  // Checked before the raw pointers are formed, since the search below scans up to width bytes
  // without further bounds checks. On failure the position has not moved.
  if (buffer.bytesAvailable() < width) throw platform::EndOfDataError();
  const std::uint8_t* begin = buffer.data() + buffer.position();
  const std::uint8_t* end = std::find(begin, begin + width, std::uint8_t{0});
  std::string text(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin));
  // Skips the whole block, not just the text found: width 8 holding "abc" and five zeros returns
  // three characters but advances by 8.
  buffer.setPosition(buffer.position() + width);
  return text;
}

void writeFixedText(platform::ByteArray& buffer, std::string_view text, std::size_t width) {
  // The block is exactly width bytes long, so the fields after it stay aligned whatever the length
  // of text.
  const std::string block = DataUtils::transStrToByteArray(text, width);
  buffer.writeBytes(block.data(), block.size());
}

}  // namespace

// Accepts exactly 16 hexadecimal digits in either case; separators or any other length fail.
bool DataUtils::isGuid(std::string_view text) {
  return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) != 0;
         });
}

Field DataUtils::list(TypeList types) {
  Field field(FieldType::List);
  field.nested = std::move(types);
  return field;
}

// Returns exactly length bytes, cutting or zero-padding value. The UTF-8 text "aé" takes 3 bytes;
// with length 2 the cut would fall on the second byte of "é", so kept drops to 1 and the result is
// "a" plus one zero.
std::string DataUtils::transStrToByteArray(std::string_view value, std::size_t length,
                                           std::string_view) {
  std::size_t kept = std::min(value.size(), length);
  // A cut steps back over continuation bytes, so a character is sent whole or not at all.
  if (kept < value.size()) {
    while (kept > 0 && (static_cast<unsigned char>(value[kept]) & 0xC0) == 0x80) --kept;
  }
  // When nothing is cut, kept equals the full size and value[kept] is never read.
  std::string block(value.substr(0, kept));
  block.resize(length, '\0');
  return block;
}

Value DataUtils::read(FieldType type, platform::ByteArray& buffer) {
  switch (type) {
    case FieldType::BooleanUtil:
      return Value(buffer.readBoolean());
    case FieldType::ByteUtil:
      return Value(std::int64_t{buffer.readByte()});
    case FieldType::UbyteUtil:
      return Value(std::int64_t{buffer.readUnsignedByte()});
    case FieldType::ShortUtil:
      return Value(std::int64_t{buffer.readShort()});
    case FieldType::IntUtil:
      return Value(std::int64_t{buffer.readInt()});
    case FieldType::UintUtil:
      return Value(std::int64_t{buffer.readUnsignedInt()});
    case FieldType::FloatUtil:
      return Value(double{buffer.readFloat()});
    case FieldType::DoubleUtil:
      return Value(buffer.readDouble());
    case FieldType::StringUtil:
    case FieldType::MultiByteUtil: {
      if (buffer.bytesAvailable() < 2) throw platform::EndOfDataError();
      // Remembered so that an incomplete text can be undone: with a count of 10 and only 4 bytes
      // behind it, the position returns to the count before the throw, and a later read can start
      // over once more data is there.
      const std::size_t start = buffer.position();
      const std::uint16_t count = buffer.readUnsignedShort();
      if (buffer.bytesAvailable() < count) {
        buffer.setPosition(start);
        throw platform::EndOfDataError();
      }
      // All count bytes are consumed, though the text ends at the first zero byte among them.
      return Value(readFixedText(buffer, count));
    }
    case FieldType::GuidUtil:
      return Value(readFixedText(buffer, SIZE20));
    case FieldType::OPENIDUtil:
      return Value(readFixedText(buffer, SIZEOPENIDUtil));
    case FieldType::JSONUtil:
    case FieldType::DynamicUtil:
    case FieldType::List:
      break;
  }
  // Types without a scalar form yield a default Value and consume nothing.
  return Value();
}

void DataUtils::write(FieldType type, const Value& value, platform::ByteArray& buffer) {
  switch (type) {
    case FieldType::BooleanUtil:
      buffer.writeBoolean(value.asBool());
      break;
    case FieldType::ByteUtil:
    case FieldType::UbyteUtil:
      // Keeps the low 8 bits, so signed and unsigned share this case: -1 is written as 0xFF, which
      // reads back as -1 for ByteUtil and 255 for UbyteUtil.
      buffer.writeByte(static_cast<int>(value.asInt() & 0xFF));
      break;
    case FieldType::ShortUtil:
      buffer.writeShort(static_cast<int>(value.asInt() & 0xFFFF));
      break;
    case FieldType::IntUtil:
    case FieldType::UintUtil:
      // Going through uint32 keeps the low 32 bits, so 4294967295 and -1 produce the same four
      // bytes.
      buffer.writeInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(value.asInt())));
      break;
    case FieldType::FloatUtil:
      buffer.writeFloat(static_cast<float>(value.asNumber()));
      break;
    case FieldType::DoubleUtil:
      buffer.writeDouble(value.asNumber());
      break;
    case FieldType::StringUtil:
      buffer.writeUTF(value.asText());
      break;
    case FieldType::MultiByteUtil: {
      const std::string block = value.asText();
      buffer.writeBytes(block.data(), block.size());
      break;
    }
    case FieldType::GuidUtil:
      writeFixedText(buffer, value.asText(), SIZE20);
      break;
    case FieldType::OPENIDUtil:
      writeFixedText(buffer, value.asText(), SIZEOPENIDUtil);
      break;
    case FieldType::JSONUtil:
    case FieldType::DynamicUtil:
    case FieldType::List:
      break;
  }
}

// Gives a lower bound, not the actual size: a text counts only its 2-byte length, as an empty one
// would, while fixed blocks count in full.
std::size_t DataUtils::minimumSize(const Field& field) {
  switch (field.type) {
    case FieldType::BooleanUtil:
    case FieldType::ByteUtil:
    case FieldType::UbyteUtil:
      return 1;
    case FieldType::ShortUtil:
    case FieldType::StringUtil:
    case FieldType::MultiByteUtil:
      return 2;
    case FieldType::IntUtil:
    case FieldType::UintUtil:
    case FieldType::FloatUtil:
    case FieldType::List:
      return 4;
    case FieldType::DoubleUtil:
      return 8;
    case FieldType::GuidUtil:
      return SIZE20;
    case FieldType::OPENIDUtil:
      return SIZEOPENIDUtil;
    case FieldType::JSONUtil:
    case FieldType::DynamicUtil:
      return 0;
  }
  return 0;
}

}  // namespace core
