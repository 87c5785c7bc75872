/*
 * Reads and writes typed values at a shared position in a byte vector. Numbers pass through
 * readScalar and writeScalar, which apply the chosen byte order, and text and raw blocks are
 * copied as they are. Reads check the remaining bytes before they move the position, while writes
 * grow the vector when they run past its end.
 */
#include "platform/core/ByteArray.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace platform {

namespace {
template <class T>
T byteSwap(T value) {
  auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
  std::reverse(bytes.begin(), bytes.end());
  return std::bit_cast<T>(bytes);
}
}  // namespace

ByteArray::ByteArray(const void* data, std::size_t size)
    : m_bytes(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size) {}

void ByteArray::setLength(std::size_t length) {
  m_bytes.resize(length);
  m_position = std::min(m_position, length);
}

void ByteArray::clear() {
  m_bytes.clear();
  // Asks for the memory back as well, which clear alone does not do; the byte order setting is
  // kept.
  m_bytes.shrink_to_fit();
  m_position = 0;
}

template <class T>
T ByteArray::readScalar() {
  // Checked before anything is touched, so a failed read leaves the position alone.
  require(sizeof(T));
  T value;
  // Copied with memcpy because the position need not be aligned for T.
  std::memcpy(&value, m_bytes.data() + m_position, sizeof(T));
  m_position += sizeof(T);
  const bool little = m_endian == Endian::Little;
  // Swaps only when the array's order differs from the machine's: the bytes 01 02 read big-endian
  // give 0x0102 on either kind.
  if (little != (std::endian::native == std::endian::little)) value = byteSwap(value);
  return value;
}

template <class T>
void ByteArray::writeScalar(T value) {
  const bool little = m_endian == Endian::Little;
  if (little != (std::endian::native == std::endian::little)) value = byteSwap(value);
  writeBytes(&value, sizeof(T));
}

bool ByteArray::readBoolean() { return readScalar<std::uint8_t>() != 0; }
std::int8_t ByteArray::readByte() { return readScalar<std::int8_t>(); }
std::uint8_t ByteArray::readUnsignedByte() { return readScalar<std::uint8_t>(); }
std::int16_t ByteArray::readShort() { return readScalar<std::int16_t>(); }
std::uint16_t ByteArray::readUnsignedShort() { return readScalar<std::uint16_t>(); }
std::int32_t ByteArray::readInt() { return readScalar<std::int32_t>(); }
std::uint32_t ByteArray::readUnsignedInt() { return readScalar<std::uint32_t>(); }
float ByteArray::readFloat() { return readScalar<float>(); }
double ByteArray::readDouble() { return readScalar<double>(); }

std::string ByteArray::readUTFBytes(std::size_t length) {
  require(length);
  const char* begin = reinterpret_cast<const char*>(m_bytes.data() + m_position);
  // Moves past all the bytes asked for, even if the text is cut short at a NUL, so the next read
  // starts after the whole field.
  m_position += length;
  std::string_view text(begin, length);
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return std::string(text.substr(0, text.find('\0')));
}

std::string ByteArray::readUTF() {
  const std::size_t start = m_position;
  const std::uint16_t size = readUnsignedShort();
  try {
    return readUTFBytes(size);
  } catch (const EndOfDataError&) {
    // The count was already consumed when the text proves too short, so the position goes back to
    // before it and the whole read can be retried.
    m_position = start;
    throw;
  }
}

std::vector<std::uint8_t> ByteArray::readBytes(std::size_t length) {
  require(length);
  std::vector<std::uint8_t> out(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position),
                                m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position + length));
  m_position += length;
  return out;
}

void ByteArray::writeBoolean(bool value) { writeScalar<std::uint8_t>(value ? 1 : 0); }
// Keeps only the low 8 bits: 300 is written as 44.
void ByteArray::writeByte(int value) { writeScalar(static_cast<std::uint8_t>(value)); }
void ByteArray::writeShort(int value) { writeScalar(static_cast<std::uint16_t>(value)); }
void ByteArray::writeInt(std::int32_t value) { writeScalar(value); }
void ByteArray::writeUnsignedInt(std::uint32_t value) { writeScalar(value); }
void ByteArray::writeFloat(float value) { writeScalar(value); }
void ByteArray::writeDouble(double value) { writeScalar(value); }

void ByteArray::writeUTFBytes(std::string_view text) { writeBytes(text.data(), text.size()); }

void ByteArray::writeUTF(std::string_view text) {
  // The length prefix has 16 bits; checking first means an overlong text writes nothing.
  if (text.size() > 0xFFFF) throw std::length_error("UTF text longer than 65535 bytes");
  writeShort(static_cast<int>(text.size()));
  writeUTFBytes(text);
}

void ByteArray::writeBytes(const ByteArray& src, std::size_t offset, std::size_t length) {
  if (offset > src.length()) return;
  // A length past the end of src is cut to what is left there: offset 4 and length 10 on 6 bytes
  // copy 2.
  if (length == 0 || offset + length > src.length()) length = src.length() - offset;
  // Copy first: src may be this array.
  std::vector<std::uint8_t> chunk(src.m_bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                  src.m_bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
  writeBytes(chunk.data(), chunk.size());
}

void ByteArray::writeBytes(const void* data, std::size_t size) {
  if (size == 0) return;
  // Grows only when needed and fills any gap with zeros: with 2 bytes, position 5 and size 3, the
  // length becomes 8 and bytes 2 to 4 are zero.
  if (m_bytes.size() < m_position + size) m_bytes.resize(m_position + size);
  std::memcpy(m_bytes.data() + m_position, data, size);
  m_position += size;
}

}  // namespace platform
