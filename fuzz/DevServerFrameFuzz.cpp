// Arbitrary bytes after the gateway header into a game connection of the development server,
// over a real loopback socket: the frame reader, the decoders and the answers over in-memory
// accounts. Each input is one connection whose peer sends the bytes and then closes; all of
// it runs on the context's asynchronous operations, which ride out the fuzzer's signals.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/OnlinePlayers.h"
#include "devserver/RequestLog.h"
#include "devserver/Towns.h"
#include "platform/core/WallClock.h"

namespace {

struct Server {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
  devserver::Accounts accounts{":memory:"};
  devserver::RequestLog log{std::nullopt};
  devserver::Towns towns{io};
  devserver::OnlinePlayers online;
  platform::WallClock clock;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Server server;
  std::string bytes(devserver::GameSession::GATEWAY_PREFIX);
  bytes.resize(devserver::GameSession::GATEWAY_HEADER_SIZE, '\0');
  bytes.append(reinterpret_cast<const char*>(data), size);

  std::shared_ptr<devserver::GameSession> session;
  server.acceptor.async_accept([&](std::error_code error, asio::ip::tcp::socket socket) {
    if (error) return;
    // A key, so that logins are checked rather than all refused.
    session = std::make_shared<devserver::GameSession>(std::move(socket), server.accounts,
                                                       server.towns, server.online, server.log,
                                                       "fuzz-login-key", server.clock);
    session->start();
  });
  asio::ip::tcp::socket peer(server.io);
  peer.async_connect(server.acceptor.local_endpoint(), [&](std::error_code error) {
    if (error) return;
    asio::async_write(peer, asio::buffer(bytes), [&](std::error_code, std::size_t) {
      std::error_code ignored;
      peer.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    });
  });
  // The session reads to the end of the stream and then has nothing left to do.
  server.io.restart();
  server.io.run();
  return 0;
}
