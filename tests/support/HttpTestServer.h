#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace support {

// A small HTTP/1.1 server on 127.0.0.1 at a free port, on a thread of its own. It answers
// GET requests from routes a test registers (by path, the query ignored), 404 otherwise,
// one response per connection, and records every request target it receives.
class HttpTestServer {
 public:
  struct Route {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    // Leave out Content-Length: the body then ends when the connection closes.
    bool omitContentLength = false;
    // Send only this many bytes of the body, then close (Content-Length stays the full size).
    std::optional<std::size_t> sendOnly{};
    // A slow body: pieces of this size (0: all at once) with a pause after each.
    std::size_t chunkSize = 0;
    std::chrono::milliseconds pause{0};
  };

  HttpTestServer();
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  std::uint16_t port() const { return m_port; }
  // "http://127.0.0.1:<port>" + path
  std::string url(const std::string& path) const;
  void route(const std::string& path, Route route);
  // Request targets (path and query) in the order they arrived.
  std::vector<std::string> requests() const;

 private:
  class Session;

  void acceptNext();
  // Records the request and picks its route.
  Route respondTo(const std::string& requestHead);

  asio::io_context m_io;
  asio::ip::tcp::acceptor m_acceptor;
  std::uint16_t m_port = 0;

  mutable std::mutex m_mutex;
  std::map<std::string, Route> m_routes;
  std::vector<std::string> m_requests;

  std::thread m_thread;
};

}  // namespace support
