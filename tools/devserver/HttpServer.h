#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace devserver {

class RequestLog;

struct HttpResponse {
  int status = 200;
  std::string contentType = "application/octet-stream";
  std::string body;

  static HttpResponse error(int status);
};

// Serves GET requests on 127.0.0.1, one response per connection. A request goes to the
// route with the longest prefix of its decoded path; the handler receives the rest of the path
// (and, when it asks for it, the query as sent, without "?").
class HttpServer {
 public:
  using Handler = std::function<HttpResponse(std::string_view rest)>;
  using QueryHandler = std::function<HttpResponse(std::string_view rest, std::string_view query)>;
  // Requests with a head larger than this are refused.
  static constexpr std::size_t MAX_HEAD = 8192;

  // Binds at once; throws asio::system_error when the port is taken.
  HttpServer(asio::io_context& io, std::uint16_t port, RequestLog& log);

  std::uint16_t port() const { return m_port; }
  void route(std::string prefix, Handler handler);
  void routeWithQuery(std::string prefix, QueryHandler handler);
  void start();
  void stop();

  // The response to a whole request head ("GET /path HTTP/1.1\r\n...").
  HttpResponse respond(std::string_view head) const;
  // The path with %XX decoded, the query dropped; false for a malformed escape.
  static bool decodePath(std::string_view target, std::string& path);

 private:
  class Session;
  struct Route {
    std::string prefix;
    QueryHandler handler;
  };

  void acceptNext();

  asio::ip::tcp::acceptor m_acceptor;
  std::uint16_t m_port = 0;
  RequestLog& m_log;
  std::vector<Route> m_routes;
};

}  // namespace devserver
