#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Value.h"
#include "devserver/DevServer.h"
#include "platform/core/ByteArray.h"
#include "platform/core/WallClock.h"
#include "support/TempDir.h"

namespace devserver_test {

// The login signing key the harness gives the server.
inline constexpr const char* kLoginKey = "0123456789abcdef0123456789ABCDEF";

// A clock the test sets, read by the server's thread: it stands at the time set, or moves on by
// a step at every reading, so that an answer reading it twice tells two instants.
class TestClock : public platform::WallClock {
 public:
  std::int64_t nowMs() const override { return m_ms.fetch_add(m_step); }
  void set(std::int64_t ms, std::int64_t step) {
    m_step = step;
    m_ms = ms;
  }

 private:
  mutable std::atomic<std::int64_t> m_ms{0};
  std::atomic<std::int64_t> m_step{0};
};

// The server in-process on a thread of its own, on free ports, with its resources, accounts
// and log in a temporary folder; its clock is the system's until the test sets one.
class ServerHarness {
 public:
  ServerHarness();
  ~ServerHarness();

  void start(const std::string& resourceVersion = "1.0.0");
  // Starts with the harness's options as `more` changes them.
  void start(const std::function<void(devserver::Options&)>& more);
  void stop();
  // The server's clock stands at `ms` since the epoch, moving on by `stepMs` at every reading.
  // Before start() it makes the server run on the test's clock; on a running server, which
  // must have started on it, what waits for a time looks at the clock again before this returns.
  void setClock(std::int64_t ms, std::int64_t stepMs = 0);
  std::uint16_t httpPort() const { return m_server->httpPort(); }
  std::uint16_t gamePort() const { return m_server->gamePort(); }
  std::filesystem::path resources() const { return m_dir / "resources"; }
  std::filesystem::path outside() const { return m_dir / "outside.txt"; }
  std::filesystem::path database() const { return m_dir / "data" / "accounts.sqlite"; }
  std::string logText() const;

 private:
  support::TempDir m_dir;
  platform::WallClock m_wallClock;
  TestClock m_testClock;
  bool m_onTestClock = false;
  std::unique_ptr<devserver::DevServer> m_server;
  std::thread m_thread;
};

// Waits on real I/O for at most this long, never sleeping.
inline constexpr std::chrono::seconds kIoWait{5};

struct Reply {
  int number = 0;
  platform::ByteArray body;
};

// A game client on a plain socket: the gateway header at connect, then request frames.
class GameClient {
 public:
  explicit GameClient(std::uint16_t port, bool sendGatewayHeader = true);

  void send(const core::ActionRecord& record, const core::ValueList& values);
  void sendRaw(const std::vector<std::uint8_t>& bytes);
  static std::vector<std::uint8_t> frame(int request, const std::vector<std::uint8_t>& body);
  // The next reply; fails the test and gives number -1 when none arrives in time.
  Reply read();
  // True when the server closed the connection.
  bool closedByServer();

 private:
  // Fills `out`; false on a close or a timeout.
  bool readExactly(std::vector<std::uint8_t>& out);
  // Reads out.size() bytes; the read's result, or nothing when it timed out.
  std::optional<std::error_code> readFull(std::vector<std::uint8_t>& out);

  asio::io_context m_io;
  asio::ip::tcp::socket m_socket;
};

// The whole response ("HTTP/1.1 200 OK\r\n...") to a raw request head.
std::string httpExchange(std::uint16_t port, const std::string& head);
int httpStatus(const std::string& response);
std::string httpBody(const std::string& response);

}  // namespace devserver_test
