#include "platform/net/Socket.h"

#include <array>
#include <deque>
#include <system_error>
#include <utility>
#include <vector>

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"

namespace platform {

namespace {
// Consumed input is dropped once it is this large and at least half of the buffer.
constexpr std::size_t kCompactAt = 64 * 1024;
}  // namespace

// One connection attempt and what it owns. Pending handlers share it; `owner` is cleared
// when the Socket lets go, so late handlers return without touching the Socket.
struct Socket::Connection {
  Connection(asio::io_context& io, std::string host, int port)
      : socket(io), resolver(io), host(std::move(host)), port(port) {}

  Socket* owner = nullptr;
  asio::ip::tcp::socket socket;
  asio::ip::tcp::resolver resolver;
  std::string host;
  int port;
  TimeoutId timeout = 0;
  std::array<std::uint8_t, 16 * 1024> readBuffer{};
  std::deque<std::vector<std::uint8_t>> outQueue;  // front is being written
};

Socket::Socket(Loop& loop) : m_loop(loop) {
  containFaults("socket");
  m_input.setEndian(Endian::Little);
  m_output.setEndian(Endian::Little);
}

Socket::~Socket() { detach(); }

void Socket::setEndian(Endian endian) {
  m_input.setEndian(endian);
  m_output.setEndian(endian);
}

void Socket::connect(const std::string& host, int port) {
  close();
  auto conn = std::make_shared<Connection>(m_loop.io(), host, port);
  conn->owner = this;
  m_conn = conn;
  if (m_timeoutMs > 0) {
    conn->timeout = m_loop.setTimeout(
        [conn] {
          if (conn->owner) conn->owner->onTimeout(conn);
        },
        m_timeoutMs);
  }
  std::error_code ec;
  const auto address = asio::ip::make_address(host, ec);
  if (!ec) {
    // A numeric address needs no lookup: the attempt starts right away.
    conn->socket.async_connect({address, static_cast<asio::ip::port_type>(port)},
                               [conn](const std::error_code& e) {
                                 if (conn->owner) conn->owner->onConnected(conn, e);
                               });
    return;
  }
  conn->resolver.async_resolve(
      host, std::to_string(port),
      [conn](const std::error_code& e, const asio::ip::tcp::resolver::results_type& endpoints) {
        if (!conn->owner) return;
        if (e) return conn->owner->fail(e, "cannot resolve");
        asio::async_connect(conn->socket, endpoints,
                            [conn](const std::error_code& c, const asio::ip::tcp::endpoint&) {
                              if (conn->owner) conn->owner->onConnected(conn, c);
                            });
      });
}

void Socket::onConnected(const ConnectionPtr& conn, const std::error_code& ec) {
  if (ec) return fail(ec, "cannot connect to");
  m_loop.clearTimeout(conn->timeout);
  conn->timeout = 0;
  std::error_code ignored;
  conn->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
  m_connected = true;
  startRead(conn);
  dispatchEvent(Event(Event::CONNECT));
}

void Socket::onTimeout(const ConnectionPtr& conn) {
  conn->timeout = 0;
  fail(std::make_error_code(std::errc::timed_out), "timed out connecting to");
}

void Socket::startRead(const ConnectionPtr& conn) {
  conn->socket.async_read_some(asio::buffer(conn->readBuffer),
                               [conn](const std::error_code& e, std::size_t size) {
                                 if (conn->owner) conn->owner->onRead(conn, e, size);
                               });
}

void Socket::onRead(const ConnectionPtr& conn, const std::error_code& ec, std::size_t size) {
  if (ec == asio::error::eof) {
    detach();
    dispatchEvent(Event(Event::CLOSE));
    return;
  }
  if (ec) return fail(ec, "connection failed with");
  appendInput(conn->readBuffer.data(), size);
  ProgressEvent data(ProgressEvent::SOCKET_DATA, size, 0);
  dispatchEvent(data);
  // A listener may have closed or replaced the connection.
  if (m_conn == conn) startRead(conn);
}

void Socket::appendInput(const std::uint8_t* data, std::size_t size) {
  std::size_t position = m_input.position();
  if (position == m_input.length()) {
    m_input.setLength(0);
    position = 0;
  } else if (position >= kCompactAt && position * 2 >= m_input.length()) {
    const auto& bytes = m_input.bytes();
    ByteArray rest(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(position),
                                             bytes.end()));
    rest.setEndian(m_input.endian());
    m_input = std::move(rest);
    position = 0;
  }
  m_input.setPosition(m_input.length());
  m_input.writeBytes(data, size);
  m_input.setPosition(position);
}

void Socket::flush() {
  if (!m_connected) {
    m_output.setLength(0);
    return;
  }
  if (m_output.length() == 0) return;
  m_conn->outQueue.push_back(m_output.bytes());
  m_output.setLength(0);
  if (m_conn->outQueue.size() == 1) startWrite(m_conn);
}

void Socket::startWrite(const ConnectionPtr& conn) {
  asio::async_write(conn->socket, asio::buffer(conn->outQueue.front()),
                    [conn](const std::error_code& e, std::size_t) {
                      if (conn->owner) conn->owner->onWritten(conn, e);
                    });
}

void Socket::onWritten(const ConnectionPtr& conn, const std::error_code& ec) {
  if (ec) return fail(ec, "connection failed with");
  conn->outQueue.pop_front();
  if (!conn->outQueue.empty()) startWrite(conn);
}

void Socket::close() {
  detach();
  m_input.setLength(0);
  m_output.setLength(0);
}

void Socket::detach() {
  m_connected = false;
  if (!m_conn) return;
  const ConnectionPtr conn = std::move(m_conn);
  conn->owner = nullptr;
  if (conn->timeout != 0) m_loop.clearTimeout(conn->timeout);
  conn->timeout = 0;
  conn->resolver.cancel();
  std::error_code ignored;
  conn->socket.close(ignored);
}

void Socket::fail(const std::error_code& ec, const char* what) {
  const std::string text = "Socket error: " + std::string(what) + " " + m_conn->host + ":" +
                           std::to_string(m_conn->port) + " (" + ec.message() + ")";
  detach();
  dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, text, ec.value()));
}

}  // namespace platform
