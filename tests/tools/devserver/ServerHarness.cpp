/*
 * Runs the server on a thread of its own over a temporary folder and talks to it through real
 * loopback sockets. start() must come before the ports are asked for, and stop() between two
 * starts. Client reads are asynchronous underneath, so that runUntil can give up after kIoWait
 * instead of blocking a test for good.
 */
#include "tools/devserver/ServerHarness.h"

#include <fstream>
#include <iterator>

#include <asio/connect.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gtest/gtest.h>

#include "core/protocols/FrameHeader.h"
#include "core/protocols/Protocol.h"

namespace devserver_test {

namespace {

void writeFile(const std::filesystem::path& file, const std::string& text) {
  // Opening a stream does not create missing folders.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Runs the context until `done` or the wait is over.
bool runUntil(asio::io_context& io, const bool& done) {
  // A context that ran out of work stays stopped, and without this the next read would never run.
  io.restart();
  const auto deadline = std::chrono::steady_clock::now() + kIoWait;
  while (!done && std::chrono::steady_clock::now() < deadline) {
    io.run_one_until(deadline);
  }
  return done;
}

}  // namespace

ServerHarness::ServerHarness() {
  // Two resources in the folder, one dot file beside them and one file outside the folder.
  writeFile(resources() / "Lang.vmv", "lang-bytes");
  writeFile(resources() / "assets" / "login.vmv", "login-bytes");
  writeFile(resources() / ".hidden", "not listed");
  writeFile(outside(), "secret");
}

ServerHarness::~ServerHarness() { stop(); }

void ServerHarness::start(const std::string& resourceVersion) {
  start([&resourceVersion](devserver::Options& options) {
    options.resourceVersion = resourceVersion;
  });
}

void ServerHarness::start(const std::function<void(devserver::Options&)>& more) {
  devserver::Options options;
  // Port 0 lets the system pick a free port; httpPort() and gamePort() tell which.
  options.httpPort = 0;
  options.gamePort = 0;
  options.resources = resources();
  options.db = database();
  options.log = m_dir / "server.log";
  options.loginKey = kLoginKey;
  // Runs last, so a test can override each default above.
  more(options);
  // The clock is chosen once, here, which is why setClock refuses a server already running on the
  // system's clock.
  m_server = std::make_unique<devserver::DevServer>(
      options, m_onTestClock ? static_cast<const platform::WallClock&>(m_testClock) : m_wallClock);
  m_thread = std::thread([server = m_server.get()] { server->run(); });
}

void ServerHarness::stop() {
  // Makes a second stop(), or one without a start, harmless. The thread uses the server through a
  // plain pointer, so it is joined before the server is destroyed.
  if (!m_server) return;
  m_server->stop();
  m_thread.join();
  m_server.reset();
}

void ServerHarness::setClock(std::int64_t ms, std::int64_t stepMs) {
  if (m_server && !m_onTestClock) {
    ADD_FAILURE() << "the server started on the system's clock";
    return;
  }
  m_onTestClock = true;
  m_testClock.set(ms, stepMs);
  // Called after the new time is set, so that whatever waits sees it.
  if (m_server) m_server->clockMoved();
}

std::string ServerHarness::logText() const {
  std::ifstream in(m_dir / "server.log", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

GameClient::GameClient(std::uint16_t port, bool sendGatewayHeader) : m_socket(m_io) {
  m_socket.connect(asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), port));
  m_socket.set_option(asio::ip::tcp::no_delay(true));
  if (sendGatewayHeader) {
    std::string header = "kvg_l7_forward\r\nHost: :" + std::to_string(port) + "\r\n\r\n";
    // Pads the header with zero bytes to 128; with a five-digit port its text takes 32.
    header.resize(128, '\0');
    sendRaw(std::vector<std::uint8_t>(header.begin(), header.end()));
  }
}

void GameClient::send(const core::ActionRecord& record, const core::ValueList& values) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  core::Protocol::synthesize(values, record.request, body);
  sendRaw(frame(record.protocol_req, body.bytes()));
}

std::vector<std::uint8_t> GameClient::frame(int request, const std::vector<std::uint8_t>& body) {
  platform::ByteArray out;
  core::FrameHeader{.number = static_cast<std::int16_t>(request),
                    .key = 1,
                    .length = static_cast<std::int32_t>(body.size())}
      .write(out);
  out.writeBytes(body.data(), body.size());
  return out.bytes();
}

void GameClient::sendRaw(const std::vector<std::uint8_t>& bytes) {
  asio::write(m_socket, asio::buffer(bytes));
}

// Reads the fixed-size header first, since it tells how many body bytes follow.
Reply GameClient::read() {
  std::vector<std::uint8_t> headerBytes(core::FrameHeader::SIZE);
  if (!readExactly(headerBytes)) {
    ADD_FAILURE() << "no reply arrived";
    return Reply{-1, {}};
  }
  platform::ByteArray head(headerBytes.data(), headerBytes.size());
  const core::FrameHeader header = core::FrameHeader::read(head);
  Reply reply;
  reply.number = header.number;
  std::vector<std::uint8_t> body(static_cast<std::size_t>(header.length));
  if (!readExactly(body)) {
    ADD_FAILURE() << "reply " << reply.number << " arrived without its body";
    return Reply{-1, {}};
  }
  reply.body = platform::ByteArray(std::move(body));
  reply.body.setEndian(platform::Endian::Little);
  return reply;
}

bool GameClient::closedByServer() {
  std::vector<std::uint8_t> one(1);
  const auto result = readFull(one);
  // A timeout or an arriving byte both give false, and such a byte is consumed.
  return result && (*result == asio::error::eof || *result == asio::error::connection_reset);
}

bool GameClient::readExactly(std::vector<std::uint8_t>& out) {
  const auto result = readFull(out);
  return result && !*result;
}

std::optional<std::error_code> GameClient::readFull(std::vector<std::uint8_t>& out) {
  bool done = false;
  std::error_code result;
  asio::async_read(m_socket, asio::buffer(out), [&](std::error_code error, std::size_t) {
    result = error;
    done = true;
  });
  if (!runUntil(m_io, done)) {
    // The cancelled read still has to run its handler, which writes to this function's locals,
    // before they go out of scope.
    m_socket.cancel();
    m_io.restart();
    m_io.run();
    return std::nullopt;
  }
  return result;
}

std::string httpExchange(std::uint16_t port, const std::string& head) {
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.connect(asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), port));
  asio::write(socket, asio::buffer(head));
  std::string response;
  bool done = false;
  // Reads until the server closes the connection, so that error is the normal end and is ignored.
  asio::async_read(socket, asio::dynamic_buffer(response),
                   [&](std::error_code, std::size_t) { done = true; });
  if (!runUntil(io, done)) ADD_FAILURE() << "the HTTP response did not end";
  return response;
}

int httpStatus(const std::string& response) {
  // In "HTTP/1.1 200 OK" the code starts at index 9. Any other beginning gives -1.
  return response.rfind("HTTP/1.1 ", 0) == 0 ? std::stoi(response.substr(9, 3)) : -1;
}

std::string httpBody(const std::string& response) {
  const std::size_t end = response.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : response.substr(end + 4);
}

}  // namespace devserver_test
