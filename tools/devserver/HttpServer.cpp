/*
 * Answers HTTP requests on the loopback address through cpp-httplib by handing GET and HEAD
 * targets to registered handlers. The constructor configures the library and binds the port,
 * routes are then appended, and start() runs the accept loop on a separate thread. A request
 * passes through serve(), which turns other methods and exceptions into error responses, and then
 * respond(), which decodes the path and picks the route. Worker threads read m_routes without a
 * lock, so the list must be complete before start().
 */
#include "devserver/HttpServer.h"

#include <httplib.h>
#include <stdexcept>
#include <sys/socket.h>

#include "devserver/RequestLog.h"

namespace devserver {

namespace {

constexpr const char* kHost = "127.0.0.1";

struct StatusText {
  int status;
  const char* text;
};
constexpr StatusText kStatusTexts[] = {
    {200, "OK"},
    {400, "Bad Request"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {414, "URI Too Long"},
    {500, "Internal Server Error"},
};

const char* statusText(int status) {
  for (const auto& entry : kStatusTexts) {
    if (entry.status == status) return entry.text;
  }
  // A status outside the table still gets a body: error(418) sends "Error" and a newline.
  return "Error";
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which decodePath() takes as a
// malformed escape. 'B' gives 1 + 10 = 11.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void setContent(httplib::Response& out, const HttpResponse& response) {
  out.status = response.status;
  out.set_content(response.body, response.contentType);
}

std::string requestLine(const httplib::Request& request) {
  if (request.method.empty()) return "(unreadable request)";
  return request.method + " " + request.target + " " + request.version;
}

}  // namespace

HttpResponse HttpResponse::error(int status) {
  return HttpResponse{status, "text/plain; charset=utf-8", std::string(statusText(status)) + "\n"};
}

HttpServer::HttpServer(std::uint16_t port, RequestLog& log, std::chrono::seconds idleTimeout)
    : m_server(std::make_unique<httplib::Server>()), m_log(log) {
  m_server->set_keep_alive_max_count(1);
  m_server->set_keep_alive_timeout(idleTimeout.count());
  m_server->set_read_timeout(idleTimeout.count());
  m_server->set_write_timeout(idleTimeout.count());
  // Address reuse only: a port another server holds stays taken.
  m_server->set_socket_options([](int socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Every request is answered here, ahead of the library's pattern routing.
  m_server->set_pre_routing_handler(
      [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, response);
        return httplib::Server::HandlerResponse::Handled;
      });
  // Requests the library refuses itself get the same plain bodies as ours.
  m_server->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // A response that already has a body, such as a handler's own 404 page, is kept; only an empty
    // one is filled from its status.
    if (response.body.empty()) setContent(response, HttpResponse::error(response.status));
  });
  m_server->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
    m_log.write("http " + requestLine(request) + " -> " + std::to_string(response.status));
  });
  // Port 0 lets the system choose a free port, which port() then reports. Both ways of binding
  // give a negative number on failure, so one test covers them.
  const int bound = port == 0                             ? m_server->bind_to_any_port(kHost)
                    : m_server->bind_to_port(kHost, port) ? port
                                                          : -1;
  if (bound <= 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  m_port = static_cast<std::uint16_t>(bound);
}

HttpServer::~HttpServer() { stop(); }

void HttpServer::route(std::string prefix, Handler handler) {
  // The wrapper drops the query, so m_routes holds a single handler type and respond() calls every
  // route alike.
  routeWithQuery(std::move(prefix),
                 [handler = std::move(handler)](std::string_view rest, std::string_view) {
                   return handler(rest);
                 });
}

void HttpServer::routeWithQuery(std::string prefix, QueryHandler handler) {
  m_routes.push_back(Route{std::move(prefix), std::move(handler)});
}

void HttpServer::start() {
  m_thread = std::thread([this] {
    // The flag is set once the loop returns. Without it, a loop that ended at once would leave
    // start() spinning, since is_running() would stay false.
    m_server->listen_after_bind();
    m_finished = true;
  });
  // The library's stop() does nothing until its accept loop runs.
  while (!m_server->is_running() && !m_finished) std::this_thread::yield();
}

// Does nothing if no thread was started or it was joined before, so the destructor may follow an
// explicit stop(). A handler must not call it, because the join would wait for that handler's own
// request.
void HttpServer::stop() {
  if (!m_thread.joinable()) return;
  if (m_server->is_running()) m_server->stop();
  m_thread.join();
}

void HttpServer::serve(const httplib::Request& request, httplib::Response& response) const {
  if (request.method != "GET" && request.method != "HEAD") {
    setContent(response, HttpResponse::error(405));
    response.set_header("Allow", "GET, HEAD");
    return;
  }
  try {
    setContent(response, respond(request.target));
  } catch (const std::exception& error) {
    m_log.write("http " + requestLine(request) + " failed: " + error.what());
    setContent(response, HttpResponse::error(500));
  }
}

HttpResponse HttpServer::respond(std::string_view target) const {
  std::string path;
  if (!decodePath(target, path)) return HttpResponse::error(400);
  // The fragment goes first, so a "?" behind "#" starts no query: "/a?x=1#y" gives "x=1", "/a#b?c"
  // gives an empty one.
  std::string_view query = target.substr(0, target.find('#'));
  const std::size_t mark = query.find('?');
  query = mark == std::string_view::npos ? std::string_view() : query.substr(mark + 1);
  const Route* best = nullptr;
  for (const Route& candidate : m_routes) {
    // Prefixes match by characters, not by whole path segments, so "/a" also takes "/ab". Of two
    // equal prefixes the one added first wins, as a later one must be strictly longer.
    if (path.rfind(candidate.prefix, 0) == 0 &&
        (best == nullptr || candidate.prefix.size() > best->prefix.size())) {
      best = &candidate;
    }
  }
  if (best == nullptr) return HttpResponse::error(404);
  // Both views are valid only during the call: the rest points into the local path, the query into
  // the caller's target.
  return best->handler(std::string_view(path).substr(best->prefix.size()), query);
}

bool HttpServer::decodePath(std::string_view target, std::string& path) {
  // Cutting before decoding keeps an escaped "%3F" in the path as an ordinary character.
  target = target.substr(0, target.find_first_of("?#"));
  if (target.empty() || target.front() != '/') return false;
  path.clear();
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] != '%') {
      path.push_back(target[i]);
      continue;
    }
    // Both digits must lie inside the target: in "/a%4" the sign is at 2 and the size is 4, so 2 +
    // 2 is refused.
    if (i + 2 >= target.size()) return false;
    const int high = hexValue(target[i + 1]);
    const int low = hexValue(target[i + 2]);
    if (high < 0 || low < 0) return false;
    // "%2F" gives 2 * 16 + 15 = 47, a slash. The digits are then skipped and the result is not
    // decoded again, so "%2541" becomes "%41".
    path.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return true;
}

}  // namespace devserver
