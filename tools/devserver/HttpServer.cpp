#include "devserver/HttpServer.h"

#include <array>
#include <memory>

#include <asio/read_until.hpp>
#include <asio/streambuf.hpp>
#include <asio/write.hpp>

#include "devserver/RequestLog.h"

namespace devserver {

namespace {

struct StatusText {
  int status;
  const char* text;
};
constexpr StatusText kStatusTexts[] = {
    {200, "OK"},        {400, "Bad Request"},        {403, "Forbidden"},
    {404, "Not Found"}, {405, "Method Not Allowed"}, {431, "Request Header Fields Too Large"},
};

const char* statusText(int status) {
  for (const auto& entry : kStatusTexts) {
    if (entry.status == status) return entry.text;
  }
  return "Error";
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string serialize(const HttpResponse& response, bool withBody) {
  std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " +
                    statusText(response.status) + "\r\nContent-Type: " + response.contentType +
                    "\r\nContent-Length: " + std::to_string(response.body.size()) +
                    "\r\nConnection: close\r\n";
  if (response.status == 405) out += "Allow: GET, HEAD\r\n";
  out += "\r\n";
  if (withBody) out += response.body;
  return out;
}

}  // namespace

HttpResponse HttpResponse::error(int status) {
  return HttpResponse{status, "text/plain; charset=utf-8", std::string(statusText(status)) + "\n"};
}

class HttpServer::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(asio::ip::tcp::socket socket, const HttpServer& server)
      : m_socket(std::move(socket)), m_server(server), m_input(MAX_HEAD) {}

  void start() {
    asio::async_read_until(m_socket, m_input, "\r\n\r\n",
                           [self = shared_from_this()](std::error_code error, std::size_t size) {
                             self->onHead(error, size);
                           });
  }

 private:
  void onHead(std::error_code error, std::size_t size) {
    if (error && error != asio::error::not_found) return;
    std::string head;
    HttpResponse response;
    if (error) {
      response = HttpResponse::error(431);
    } else {
      head.assign(asio::buffers_begin(m_input.data()), asio::buffers_begin(m_input.data()) + size);
      response = m_server.respond(head);
    }
    const std::string line = head.substr(0, head.find("\r\n"));
    m_server.m_log.write("http " + (line.empty() ? std::string("(head too large)") : line) +
                         " -> " + std::to_string(response.status));
    m_output = serialize(response, line.rfind("HEAD ", 0) != 0);
    asio::async_write(m_socket, asio::buffer(m_output),
                      [self = shared_from_this()](std::error_code error, std::size_t) {
                        if (error) return;
                        std::error_code ignored;
                        self->m_socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
                        self->drain();
                      });
  }

  // Reads what the client still sends until it closes: closing with unread input would reset
  // the connection and could cost the client the response.
  void drain() {
    m_socket.async_read_some(asio::buffer(m_scrap),
                             [self = shared_from_this()](std::error_code error, std::size_t) {
                               if (!error) self->drain();
                             });
  }

  asio::ip::tcp::socket m_socket;
  const HttpServer& m_server;
  asio::streambuf m_input;
  std::string m_output;
  std::array<char, 1024> m_scrap{};
};

HttpServer::HttpServer(asio::io_context& io, std::uint16_t port, RequestLog& log)
    : m_acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), port)),
      m_port(m_acceptor.local_endpoint().port()),
      m_log(log) {}

void HttpServer::route(std::string prefix, Handler handler) {
  routeWithQuery(std::move(prefix),
                 [handler = std::move(handler)](std::string_view rest, std::string_view) {
                   return handler(rest);
                 });
}

void HttpServer::routeWithQuery(std::string prefix, QueryHandler handler) {
  m_routes.push_back(Route{std::move(prefix), std::move(handler)});
}

void HttpServer::start() { acceptNext(); }

void HttpServer::stop() {
  std::error_code ignored;
  m_acceptor.close(ignored);
}

void HttpServer::acceptNext() {
  m_acceptor.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
    if (error) return;
    std::make_shared<Session>(std::move(socket), *this)->start();
    acceptNext();
  });
}

HttpResponse HttpServer::respond(std::string_view head) const {
  const std::string_view line = head.substr(0, head.find("\r\n"));
  const std::size_t firstSpace = line.find(' ');
  const std::size_t secondSpace = line.find(' ', firstSpace + 1);
  if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos ||
      line.substr(secondSpace + 1).rfind("HTTP/1.", 0) != 0) {
    return HttpResponse::error(400);
  }
  const std::string_view method = line.substr(0, firstSpace);
  if (method != "GET" && method != "HEAD") return HttpResponse::error(405);
  const std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  std::string path;
  if (!decodePath(target, path)) return HttpResponse::error(400);
  std::string_view query = target.substr(0, target.find('#'));
  const std::size_t mark = query.find('?');
  query = mark == std::string_view::npos ? std::string_view() : query.substr(mark + 1);
  const Route* best = nullptr;
  for (const Route& candidate : m_routes) {
    if (path.rfind(candidate.prefix, 0) == 0 &&
        (best == nullptr || candidate.prefix.size() > best->prefix.size())) {
      best = &candidate;
    }
  }
  if (best == nullptr) return HttpResponse::error(404);
  return best->handler(std::string_view(path).substr(best->prefix.size()), query);
}

bool HttpServer::decodePath(std::string_view target, std::string& path) {
  target = target.substr(0, target.find_first_of("?#"));
  if (target.empty() || target.front() != '/') return false;
  path.clear();
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] != '%') {
      path.push_back(target[i]);
      continue;
    }
    if (i + 2 >= target.size()) return false;
    const int high = hexValue(target[i + 1]);
    const int low = hexValue(target[i + 2]);
    if (high < 0 || low < 0) return false;
    path.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return true;
}

}  // namespace devserver
