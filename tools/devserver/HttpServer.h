#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class RequestLog;

struct HttpResponse {
  int status = 200;
  std::string contentType = "application/octet-stream";
  std::string body;

  static HttpResponse error(int status);
};

// Serves GET and HEAD requests on 127.0.0.1 with cpp-httplib, one response per connection. The
// library reads and checks the requests on worker threads of its own, so handlers may run at
// the same time. A request goes to the route with the longest prefix of its decoded path; the
// handler receives the rest of the path (and, when it asks for it, the query as sent, without
// "?"). A handler that throws answers 500; the server goes on. A connection that stays silent
// for the idle timeout, before or inside its request, is closed.
class HttpServer {
 public:
  using Handler = std::function<HttpResponse(std::string_view rest)>;
  using QueryHandler = std::function<HttpResponse(std::string_view rest, std::string_view query)>;
  static constexpr std::chrono::seconds IDLE_TIMEOUT{5};

  // Binds at once; throws std::runtime_error when the port is taken.
  HttpServer(std::uint16_t port, RequestLog& log, std::chrono::seconds idleTimeout = IDLE_TIMEOUT);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  std::uint16_t port() const { return m_port; }
  // Routes are set before start().
  void route(std::string prefix, Handler handler);
  void routeWithQuery(std::string prefix, QueryHandler handler);
  // Serves on a thread of its own until stop(), which waits for the requests in progress.
  void start();
  void stop();

  // The response to a GET of the target ("/path?query").
  HttpResponse respond(std::string_view target) const;
  // The path with %XX decoded, the query dropped; false for a malformed escape.
  static bool decodePath(std::string_view target, std::string& path);

 private:
  struct Route {
    std::string prefix;
    QueryHandler handler;
  };

  void serve(const httplib::Request& request, httplib::Response& response) const;

  std::unique_ptr<httplib::Server> m_server;
  std::uint16_t m_port = 0;
  RequestLog& m_log;
  std::vector<Route> m_routes;
  std::thread m_thread;
  std::atomic<bool> m_finished{false};
};

}  // namespace devserver
