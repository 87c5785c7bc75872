#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Endian { Little, Big };

// Raised by a read past the end; the position is left where it was.
class EndOfDataError : public std::runtime_error {
 public:
  EndOfDataError() : std::runtime_error("End of data was encountered.") {}
};

// A growable byte buffer with a read/write position and typed reads and writes.
// Writes overwrite at the position and extend the length as needed. Big-endian unless
// told otherwise, like the runtime's byte arrays; sockets set little-endian.
class ByteArray {
 public:
  ByteArray() = default;
  explicit ByteArray(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
  ByteArray(const void* data, std::size_t size);

  // --- State
  Endian endian() const { return m_endian; }
  void setEndian(Endian endian) { m_endian = endian; }
  std::size_t position() const { return m_position; }
  // May lie beyond the end; reads there fail, a write first pads with zeros.
  void setPosition(std::size_t position) { m_position = position; }
  std::size_t length() const { return m_bytes.size(); }
  // Truncates or pads with zeros; the position is clamped to the new length.
  void setLength(std::size_t length);
  std::size_t bytesAvailable() const {
    return m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
  }
  void clear();

  const std::uint8_t* data() const { return m_bytes.data(); }
  const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
  std::uint8_t operator[](std::size_t i) const { return m_bytes.at(i); }

  // --- Reads
  bool readBoolean();
  std::int8_t readByte();
  std::uint8_t readUnsignedByte();
  std::int16_t readShort();
  std::uint16_t readUnsignedShort();
  std::int32_t readInt();
  std::uint32_t readUnsignedInt();
  float readFloat();
  double readDouble();
  // `length` bytes as UTF-8; the text ends at the first NUL, a leading BOM is skipped.
  std::string readUTFBytes(std::size_t length);
  // A u16 byte count in the current endian, then that many UTF-8 bytes.
  std::string readUTF();
  // Appends `length` bytes (0: all available) to dst at dstOffset.
  void readBytes(ByteArray& dst, std::size_t dstOffset = 0, std::size_t length = 0) {
    if (length == 0) length = bytesAvailable();
    require(length);
    if (length == 0) return;
    if (dst.m_bytes.size() < dstOffset + length) dst.m_bytes.resize(dstOffset + length);
    std::memcpy(dst.m_bytes.data() + dstOffset, m_bytes.data() + m_position, length);
    m_position += length;
  }
  std::vector<std::uint8_t> readBytes(std::size_t length);

  // --- Writes
  void writeBoolean(bool value);
  void writeByte(int value);
  void writeShort(int value);
  void writeInt(std::int32_t value);
  void writeUnsignedInt(std::uint32_t value);
  void writeFloat(float value);
  void writeDouble(double value);
  void writeUTFBytes(std::string_view text);
  // Throws std::length_error when the text is longer than 65535 bytes.
  void writeUTF(std::string_view text);
  // Writes `length` bytes of src from offset (0: all from offset to its end).
  void writeBytes(const ByteArray& src, std::size_t offset = 0, std::size_t length = 0);
  void writeBytes(const void* data, std::size_t size);

 private:
  void require(std::size_t size) const {
    if (bytesAvailable() < size) throw EndOfDataError();
  }
  template <class T>
  T readScalar();
  template <class T>
  void writeScalar(T value);

  std::vector<std::uint8_t> m_bytes;
  std::size_t m_position = 0;
  Endian m_endian = Endian::Big;
};

}  // namespace platform
