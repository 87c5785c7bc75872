/*
 * Runs an asio accept and read cycle on one thread while a test drives it from another. Once a
 * client is accepted, queued actions run on its socket, then reads repeat until one fails, and
 * only then is the next client accepted. Sends and closes are posted to the server thread, which
 * alone touches the socket. Results cross back under m_mutex, and the accept and read handlers
 * wake the loop of a waiting test.
 */
#include "support/FakeGameServer.h"

#include <algorithm>
#include <array>
#include <utility>

#include <asio/post.hpp>
#include <asio/write.hpp>

namespace support {

using asio::ip::tcp;

FakeGameServer::FakeGameServer()
    : m_acceptor(m_io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
  m_port = m_acceptor.local_endpoint().port();
  acceptNext();
  // The accept is queued before the thread starts, since run() returns at once when it has no
  // work.
  m_thread = std::thread([this] { m_io.run(); });
}

FakeGameServer::~FakeGameServer() {
  m_io.stop();
  // Handlers use the members, so the thread must have ended before they are destroyed.
  m_thread.join();
}

bool FakeGameServer::clientConnected() const {
  std::lock_guard lock(m_mutex);
  return m_connected;
}

std::size_t FakeGameServer::clientCount() const {
  std::lock_guard lock(m_mutex);
  return m_clients;
}

FakeGameServer::Bytes FakeGameServer::received() const {
  std::lock_guard lock(m_mutex);
  return m_received;
}

std::size_t FakeGameServer::receivedSize() const {
  std::lock_guard lock(m_mutex);
  return m_received.size();
}

void FakeGameServer::clearReceived() {
  std::lock_guard lock(m_mutex);
  m_received.clear();
}

void FakeGameServer::acceptNext() {
  m_acceptor.async_accept([this](const std::error_code& ec, tcp::socket client) {
    if (!ec) onAccepted(std::move(client));
  });
}

void FakeGameServer::onAccepted(tcp::socket client) {
  std::error_code ignored;
  client.set_option(tcp::no_delay(true), ignored);
  m_client = std::make_unique<tcp::socket>(std::move(client));
  {
    std::lock_guard lock(m_mutex);
    m_connected = true;
    m_peerClosed = false;
    ++m_clients;
    wakeWaiter();
  }
  // The actions run in the order they were asked for. m_client is already set, so later requests
  // skip the queue.
  for (auto& action : std::exchange(m_pending, {})) action(*m_client);
  readNext();
}

void FakeGameServer::readNext() {
  m_client->async_read_some(
      asio::buffer(m_buffer), [this](const std::error_code& ec, std::size_t size) {
        {
          std::lock_guard lock(m_mutex);
          m_received.insert(m_received.end(), m_buffer.begin(), m_buffer.begin() + size);
          if (ec) {
            // Our own closeClient() aborts the read; anything else means the client left.
            m_peerClosed = ec != asio::error::operation_aborted;
            m_connected = false;
          }
          wakeWaiter();
        }
        if (!ec) return readNext();
        // The socket goes before the next accept, so whenConnected() queues actions in between
        // instead of using the old connection.
        m_client.reset();
        acceptNext();
      });
}

void FakeGameServer::whenConnected(std::function<void(tcp::socket&)> action) {
  asio::post(m_io, [this, action = std::move(action)] {
    if (m_client) {
      action(*m_client);
    } else {
      m_pending.push_back(action);
    }
  });
}

void FakeGameServer::send(Bytes bytes) { sendPieces(bytes, {}); }

void FakeGameServer::sendPieces(const Bytes& bytes, const std::vector<std::size_t>& cuts) {
  whenConnected([bytes, cuts](tcp::socket& client) {
    std::size_t from = 0;
    std::error_code ec;
    for (std::size_t cut : cuts) {
      // Offsets are clamped, and those that do not advance are skipped: 10 bytes with cuts 3, 3,
      // 20 go out as bytes 0 to 2, then 3 to 9.
      cut = std::min(cut, bytes.size());
      if (cut <= from) continue;
      asio::write(client, asio::buffer(bytes.data() + from, cut - from), ec);
      from = cut;
    }
    if (from < bytes.size())
      asio::write(client, asio::buffer(bytes.data() + from, bytes.size() - from), ec);
  });
}

void FakeGameServer::closeClient() {
  whenConnected([](tcp::socket& client) {
    std::error_code ignored;
    client.shutdown(tcp::socket::shutdown_both, ignored);
    client.close(ignored);
  });
}

bool FakeGameServer::wait(platform::Loop& loop, const std::function<bool()>& done,
                          std::chrono::milliseconds timeout) {
  {
    std::lock_guard lock(m_mutex);
    m_waiter = &loop;
  }
  // done() runs with m_mutex held, so conditions read the fields directly; calling received() or
  // another locking getter there would lock the mutex twice.
  const bool held = loop.runUntil(
      [&] {
        std::lock_guard lock(m_mutex);
        return done();
      },
      timeout);
  std::lock_guard lock(m_mutex);
  // Cleared under the lock so that the server thread cannot post to a loop whose wait is over.
  m_waiter = nullptr;
  return held;
}

void FakeGameServer::wakeWaiter() {
  if (m_waiter) m_waiter->post([] {});
}

bool FakeGameServer::waitForClient(platform::Loop& loop, std::chrono::milliseconds timeout) {
  return wait(
      loop, [this] { return m_connected; }, timeout);
}

bool FakeGameServer::waitForBytes(platform::Loop& loop, std::size_t count,
                                  std::chrono::milliseconds timeout) {
  return wait(
      loop, [this, count] { return m_received.size() >= count; }, timeout);
}

bool FakeGameServer::waitForPeerClose(platform::Loop& loop, std::chrono::milliseconds timeout) {
  return wait(
      loop, [this] { return m_peerClosed; }, timeout);
}

}  // namespace support
