/*
 * Answers HTTP requests from a table of routes on one io thread. acceptNext() gives each
 * connection its own Session and accepts again at once, so slow answers can overlap. A Session
 * goes from request head to answer head to body through chained asio handlers, each holding a
 * shared_ptr that keeps it alive; when a step fails no handler follows, and the Session is
 * destroyed with its socket. Routes and the request list are shared with the test thread under
 * m_mutex.
 */
#include "support/HttpTestServer.h"

#include <algorithm>
#include <memory>

#include <asio/read_until.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

namespace support {

using asio::ip::tcp;

namespace {
const char* reasonPhrase(int status) {
  static const std::map<int, const char*> kReasons = {
      {200, "OK"},        {204, "No Content"}, {301, "Moved Permanently"},     {302, "Found"},
      {403, "Forbidden"}, {404, "Not Found"},  {500, "Internal Server Error"},
  };
  const auto it = kReasons.find(status);
  // A status outside the table still gets a phrase: 418 is sent as "418 Status".
  return it != kReasons.end() ? it->second : "Status";
}
}  // namespace

// One connection: read the request head, write the head of the answer, then the body in
// pieces, and close.
class HttpTestServer::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(HttpTestServer& server, tcp::socket socket)
      : m_server(server), m_socket(std::move(socket)), m_pause(m_socket.get_executor()) {}

  void start() {
    asio::async_read_until(m_socket, asio::dynamic_buffer(m_request), "\r\n\r\n",
                           [self = shared_from_this()](const std::error_code& ec, std::size_t) {
                             if (!ec) self->answer();
                           });
  }

 private:
  void answer() {
    // The route and the head are kept in members because asio::buffer only points at their bytes,
    // which must last until the write completes.
    m_route = m_server.respondTo(m_request);
    m_head = "HTTP/1.1 " + std::to_string(m_route.status) + " " + reasonPhrase(m_route.status) +
             "\r\nConnection: close\r\n";
    if (!m_route.omitContentLength) {
      m_head += "Content-Length: " + std::to_string(m_route.body.size()) + "\r\n";
    }
    for (const auto& [name, value] : m_route.headers) m_head += name + ": " + value + "\r\n";
    m_head += "\r\n";
    // A 10-byte body with sendOnly 4 announces 10 bytes and sends 4; sendOnly 20 is capped to 10.
    m_toSend = std::min(m_route.sendOnly.value_or(m_route.body.size()), m_route.body.size());
    asio::async_write(m_socket, asio::buffer(m_head),
                      [self = shared_from_this()](const std::error_code& ec, std::size_t) {
                        if (!ec) self->writeBody();
                      });
  }

  void writeBody() {
    if (m_sent >= m_toSend) return finish();
    // With 10 bytes to send, chunkSize 4 gives pieces of 4, 4 and 2, while chunkSize 0 gives one
    // piece of 10.
    const std::size_t chunk = m_route.chunkSize > 0 ? m_route.chunkSize : m_toSend;
    const std::size_t size = std::min(chunk, m_toSend - m_sent);
    asio::async_write(m_socket, asio::buffer(m_route.body.data() + m_sent, size),
                      [self = shared_from_this(), size](const std::error_code& ec, std::size_t) {
                        if (ec) return;
                        self->m_sent += size;
                        self->pauseThenWrite();
                      });
  }

  void pauseThenWrite() {
    // No pause follows the last piece; writeBody() then goes straight to finish().
    if (m_route.pause.count() == 0 || m_sent >= m_toSend) return writeBody();
    m_pause.expires_after(m_route.pause);
    m_pause.async_wait([self = shared_from_this()](const std::error_code& ec) {
      if (!ec) self->writeBody();
    });
  }

  void finish() {
    std::error_code ignored;
    m_socket.shutdown(tcp::socket::shutdown_both, ignored);
    m_socket.close(ignored);
  }

  HttpTestServer& m_server;
  tcp::socket m_socket;
  asio::steady_timer m_pause;
  std::string m_request;
  Route m_route;
  std::string m_head;
  std::size_t m_toSend = 0;
  std::size_t m_sent = 0;
};

HttpTestServer::HttpTestServer()
    : m_acceptor(m_io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
  m_port = m_acceptor.local_endpoint().port();
  acceptNext();
  m_thread = std::thread([this] { m_io.run(); });
}

HttpTestServer::~HttpTestServer() {
  // run() returns without completing answers still under way, and the join keeps handlers from
  // running once the members are gone.
  m_io.stop();
  m_thread.join();
}

std::string HttpTestServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void HttpTestServer::route(const std::string& path, Route route) {
  std::lock_guard lock(m_mutex);
  m_routes[path] = std::move(route);
}

std::vector<std::string> HttpTestServer::requests() const {
  std::lock_guard lock(m_mutex);
  return m_requests;
}

void HttpTestServer::acceptNext() {
  m_acceptor.async_accept([this](const std::error_code& ec, tcp::socket client) {
    if (ec) return;
    std::make_shared<Session>(*this, std::move(client))->start();
    acceptNext();
  });
}

HttpTestServer::Route HttpTestServer::respondTo(const std::string& requestHead) {
  // Request line: METHOD SP target SP version
  const std::string line = requestHead.substr(0, requestHead.find("\r\n"));
  const std::size_t first = line.find(' ');
  const std::size_t second = line.find(' ', first + 1);
  // "GET /a?x=1 HTTP/1.1" has spaces at 3 and 10, so the target is /a?x=1 and the path /a. Without
  // a second space the target runs to the end of the line.
  const std::string target =
      first == std::string::npos ? std::string() : line.substr(first + 1, second - first - 1);
  const std::string path = target.substr(0, target.find('?'));

  std::lock_guard lock(m_mutex);
  m_requests.push_back(target);
  const auto it = m_routes.find(path);
  // The caller gets a copy, so a route replaced later does not change an answer being sent.
  if (it != m_routes.end()) return it->second;
  Route missing;
  missing.status = 404;
  missing.body = "not found";
  return missing;
}

}  // namespace support
