#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/ByteArray.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"
#include "platform/net/declarations.h"

namespace platform {

// A TCP client connection driven by the Loop's io_context. Little-endian by default.
//
// Events: Event::CONNECT once connected; ProgressEvent::SOCKET_DATA when bytes arrived
// (bytesLoaded = the bytes of that batch); Event::CLOSE when the peer closes (what arrived
// before stays readable), never for close(); ErrorEvent::IO_ERROR when the connection cannot be
// made, times out, or fails. Bytes that a listener leaves unread stay available for the next data
// event. Listeners run inside the fault guard: one that fails leaves the connection reading.
class Socket : public EventDispatcher {
 public:
  static constexpr std::int64_t DEFAULT_TIMEOUT_MS = 20000;

  explicit Socket(Loop& loop);
  ~Socket() override;

  // --- Connection
  // Resolves and connects asynchronously; an open connection is closed first.
  void connect(const std::string& host, int port);
  bool connected() const { return m_connected; }
  // Closes without raising CLOSE; unread input and unsent output are dropped.
  void close();
  // Sends the pending output in order; without a connection it is dropped.
  void flush();
  // Milliseconds allowed for resolving and connecting, on the Loop's clock.
  std::int64_t timeout() const { return m_timeoutMs; }
  void setTimeout(std::int64_t ms) { m_timeoutMs = ms; }

  Endian endian() const { return m_input.endian(); }
  void setEndian(Endian endian);

  // --- Reads from the received bytes; past the end they throw EndOfDataError and move nothing.
  std::size_t bytesAvailable() const { return m_input.bytesAvailable(); }
  bool readBoolean() { return m_input.readBoolean(); }
  std::int8_t readByte() { return m_input.readByte(); }
  std::uint8_t readUnsignedByte() { return m_input.readUnsignedByte(); }
  std::int16_t readShort() { return m_input.readShort(); }
  std::uint16_t readUnsignedShort() { return m_input.readUnsignedShort(); }
  std::int32_t readInt() { return m_input.readInt(); }
  std::uint32_t readUnsignedInt() { return m_input.readUnsignedInt(); }
  float readFloat() { return m_input.readFloat(); }
  double readDouble() { return m_input.readDouble(); }
  std::string readUTFBytes(std::size_t length) { return m_input.readUTFBytes(length); }
  // Appends `length` bytes (0: all available) to dst at dstOffset.
  void readBytes(ByteArray& dst, std::size_t dstOffset = 0, std::size_t length = 0) {
    m_input.readBytes(dst, dstOffset, length);
  }

  // --- Writes into the pending output, sent by flush()
  void writeBoolean(bool value) { m_output.writeBoolean(value); }
  void writeByte(int value) { m_output.writeByte(value); }
  void writeShort(int value) { m_output.writeShort(value); }
  void writeInt(std::int32_t value) { m_output.writeInt(value); }
  void writeUnsignedInt(std::uint32_t value) { m_output.writeUnsignedInt(value); }
  void writeFloat(float value) { m_output.writeFloat(value); }
  void writeDouble(double value) { m_output.writeDouble(value); }
  void writeUTFBytes(std::string_view text) { m_output.writeUTFBytes(text); }
  // Writes `length` bytes of src from offset (0: all from offset to its end).
  void writeBytes(const ByteArray& src, std::size_t offset = 0, std::size_t length = 0) {
    m_output.writeBytes(src, offset, length);
  }

 private:
  struct Connection;
  using ConnectionPtr = std::shared_ptr<Connection>;

  void onConnected(const ConnectionPtr& conn, const std::error_code& ec);
  void onTimeout(const ConnectionPtr& conn);
  void onRead(const ConnectionPtr& conn, const std::error_code& ec, std::size_t size);
  void onWritten(const ConnectionPtr& conn, const std::error_code& ec);
  void startRead(const ConnectionPtr& conn);
  void startWrite(const ConnectionPtr& conn);
  void appendInput(const std::uint8_t* data, std::size_t size);
  // Drops the connection without an event; its handlers then find no owner.
  void detach();
  void fail(const std::error_code& ec, const char* what);

  Loop& m_loop;
  ConnectionPtr m_conn;  // null while closed; shared with its pending handlers
  bool m_connected = false;
  std::int64_t m_timeoutMs = DEFAULT_TIMEOUT_MS;
  ByteArray m_input;
  ByteArray m_output;
};

}  // namespace platform
