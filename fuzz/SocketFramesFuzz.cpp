// Arbitrary stream bytes from a loopback peer through the data root's own connection: the
// socket's reads in whatever batches they arrive, the frame reader and the router, with
// every table's handlers registered. The peer takes the gateway header, sends the input and
// closes; the run ends when the client sees the close or drops the connection itself.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/Loop.h"

namespace {

using asio::ip::tcp;

struct Peer {
  tcp::socket socket;
  std::vector<std::uint8_t> header;
  std::vector<std::uint8_t> payload;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  static tcp::acceptor acceptor(loop.io(), tcp::endpoint(asio::ip::address_v4::loopback(), 0));

  auto peer = std::make_shared<Peer>(
      Peer{tcp::socket(loop.io()), std::vector<std::uint8_t>(core::Data::GATEWAY_HEADER_SIZE),
           std::vector<std::uint8_t>(bytes, bytes + size)});
  acceptor.async_accept(peer->socket, [peer](const std::error_code& error) {
    if (error) return;
    asio::async_read(peer->socket, asio::buffer(peer->header),
                     [peer](const std::error_code& error, std::size_t) {
                       if (error) return;
                       asio::async_write(peer->socket, asio::buffer(peer->payload),
                                         [peer](const std::error_code&, std::size_t) {
                                           std::error_code ignored;
                                           peer->socket.shutdown(tcp::socket::shutdown_send,
                                                                 ignored);
                                         });
                     });
  });

  core::RunContext run;
  {
    core::Data data(loop);
    data.registerTables();
    bool opened = false;
    bool ended = false;
    data.onConnect([&] { opened = true; });
    data.onClose([&] { ended = true; });
    data.onShowLogin([&] { ended = true; });
    data.connect("127.0.0.1", acceptor.local_endpoint().port());
    const bool done = loop.runUntil([&] { return ended || (opened && !data.connected()); },
                                    std::chrono::seconds(8));
    if (!done || !opened) std::abort();
  }
  std::error_code ignored;
  peer->socket.close(ignored);
  loop.poll();
  return 0;
}
