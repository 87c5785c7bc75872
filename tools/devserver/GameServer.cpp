/*
 * Listens on the loopback address and runs each accepted socket as a GameSession over shared
 * accounts, towns and online players. The control calls go through the weak session list or the
 * shared stores, so a session that has ended is skipped. start() begins an accept chain that
 * renews itself until an error, such as the one stop() causes by closing the acceptor.
 */
#include "devserver/GameServer.h"

#include <algorithm>

#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/OnlinePlayers.h"
#include "devserver/Towns.h"
#include "devserver/WorldBossStore.h"

namespace devserver {

// The port is read back from the bound acceptor, so asking for port 0 leaves the number the system
// picked in m_port.
GameServer::GameServer(asio::io_context& io, std::uint16_t port, Accounts& accounts,
                       RequestLog& log, std::string loginKey, const platform::WallClock& clock)
    : m_acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), port)),
      m_port(m_acceptor.local_endpoint().port()),
      m_accounts(accounts),
      m_log(log),
      m_loginKey(std::move(loginKey)),
      m_clock(clock),
      m_towns(std::make_unique<Towns>(io)),
      m_online(std::make_unique<OnlinePlayers>()),
      m_worldBossEnd(io) {}

// Defaulted here because the header only declares Towns and OnlinePlayers, and their unique_ptr
// members need the full types to delete them.
GameServer::~GameServer() = default;

void GameServer::start() { acceptNext(); }

std::int64_t GameServer::now() const { return GameSession::serverSeconds(m_clock); }

void GameServer::stop() {
  std::error_code ignored;
  m_acceptor.close(ignored);
  for (const auto& weak : m_sessions) {
    if (const auto session = weak.lock()) session->close();
  }
  m_sessions.clear();
}

bool GameServer::raiseLevel(const std::string& roleName, int level) {
  std::vector<std::shared_ptr<GameSession>> raised;
  for (const auto& weak : m_sessions) {
    const auto session = weak.lock();
    if (!session) continue;
    const std::string name = session->roleName();
    if (roleName.empty() ? !name.empty() : name == roleName) raised.push_back(session);
  }
  // A name may match several connections of one role; an empty name must match exactly one, so two
  // sessions in the scene give false.
  if (raised.empty() || (roleName.empty() && raised.size() > 1)) return false;
  for (const auto& session : raised) session->raiseLevel(level);
  return true;
}

void GameServer::turnDay() {
  m_accounts.turnDay();
  for (const auto& weak : m_sessions) {
    if (const auto session = weak.lock()) session->dayTurned();
  }
}

void GameServer::openWorldBoss(int startIn, int lasting) {
  const std::int64_t at = now();
  GameSession::openWorldBoss(m_accounts, *m_online, at, startIn, lasting);
  watchWorldBossEnd(at);
}

void GameServer::clockMoved() {
  // cancel() counts the waits it ended: 0 means no event was being watched, so nothing is
  // announced.
  if (m_worldBossEnd.cancel() > 0) watchWorldBossEnd(now());
}

void GameServer::watchWorldBossEnd(std::int64_t at) {
  const auto event = m_accounts.worldBoss().current(at);
  if (!event) return GameSession::announceWorldBoss(m_accounts, *m_online, at);
  // The steady clock may run a little behind the system clock: an event still open when the
  // timer fires is watched again.
  m_worldBossEnd.expires_after(std::chrono::seconds(std::max<std::int64_t>(1, event->endAt - at)));
  m_worldBossEnd.async_wait([this](std::error_code error) {
    if (!error) watchWorldBossEnd(now());
  });
}

void GameServer::acceptNext() {
  m_acceptor.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
    if (error) return;
    // Ended sessions are dropped at each accept, which keeps the list from growing with every past
    // connection.
    std::erase_if(m_sessions, [](const auto& weak) { return weak.expired(); });
    const auto session = std::make_shared<GameSession>(std::move(socket), m_accounts, *m_towns,
                                                       *m_online, m_log, m_loginKey, m_clock);
    m_sessions.push_back(session);
    session->start();
    acceptNext();
  });
}

}  // namespace devserver
