#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "platform/core/Loop.h"

namespace support {

// A scripted game server on 127.0.0.1 at a free port, on a thread of its own. It serves one
// client at a time, records every byte it receives, and sends what a test tells it to; sends
// and closes asked for before a client arrived are carried out once one has connected.
//
// The waits pump the client's Loop (its I/O progresses only while it runs) until the
// condition holds or the timeout passes, and return whether it holds.
class FakeGameServer {
 public:
  using Bytes = std::vector<std::uint8_t>;
  static constexpr std::chrono::milliseconds kWait{5000};

  FakeGameServer();
  ~FakeGameServer();
  FakeGameServer(const FakeGameServer&) = delete;
  FakeGameServer& operator=(const FakeGameServer&) = delete;

  std::uint16_t port() const { return m_port; }
  bool clientConnected() const;
  // Clients accepted so far.
  std::size_t clientCount() const;
  Bytes received() const;
  std::size_t receivedSize() const;
  void clearReceived();

  // One write of all the bytes.
  void send(Bytes bytes);
  // Separate writes (TCP_NODELAY is on) of the pieces between the given offsets.
  void sendPieces(const Bytes& bytes, const std::vector<std::size_t>& cuts);
  // Closes the connection from the server's side.
  void closeClient();

  bool waitForClient(platform::Loop& loop, std::chrono::milliseconds timeout = kWait);
  bool waitForBytes(platform::Loop& loop, std::size_t count,
                    std::chrono::milliseconds timeout = kWait);
  // Waits until the current client closed its side of the connection.
  bool waitForPeerClose(platform::Loop& loop, std::chrono::milliseconds timeout = kWait);

 private:
  void acceptNext();
  void onAccepted(asio::ip::tcp::socket client);
  void readNext();
  // Runs on the server thread, now or once a client is connected.
  void whenConnected(std::function<void(asio::ip::tcp::socket&)> action);
  bool wait(platform::Loop& loop, const std::function<bool()>& done,
            std::chrono::milliseconds timeout);
  // Called with m_mutex held after a change a waiting test may look for.
  void wakeWaiter();

  asio::io_context m_io;
  asio::ip::tcp::acceptor m_acceptor;
  std::uint16_t m_port = 0;

  // Server thread only.
  std::unique_ptr<asio::ip::tcp::socket> m_client;
  std::array<std::uint8_t, 4096> m_buffer{};
  std::vector<std::function<void(asio::ip::tcp::socket&)>> m_pending;

  // Shared with the test thread, under m_mutex.
  mutable std::mutex m_mutex;
  Bytes m_received;
  bool m_connected = false;
  bool m_peerClosed = false;
  std::size_t m_clients = 0;
  platform::Loop* m_waiter = nullptr;

  std::thread m_thread;
};

}  // namespace support
