#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "platform/core/WallClock.h"

namespace devserver {

class Accounts;
class GameSession;
class OnlinePlayers;
class RequestLog;
class Towns;

// Accepts game connections on 127.0.0.1; each runs as a GameSession.
class GameServer {
 public:
  // Binds at once; throws asio::system_error when the port is taken. `loginKey` checks the
  // login signatures (empty: every login is refused); `clock` is the server's time, which
  // outlives the server.
  GameServer(asio::io_context& io, std::uint16_t port, Accounts& accounts, RequestLog& log,
             std::string loginKey, const platform::WallClock& clock);
  ~GameServer();

  std::uint16_t port() const { return m_port; }
  // Who stands in which town, shared by the sessions.
  Towns& towns() { return *m_towns; }
  // Who is connected with a role, shared by the sessions.
  OnlinePlayers& online() { return *m_online; }
  // The server time, read once by each control (GameSession::serverSeconds).
  std::int64_t now() const;
  void start();
  // Stops accepting and closes every open session.
  void stop();
  // Raises the level of the named role on every connection where it entered the scene, or of
  // the only role in the scene when the name is empty; false when none did (or, for no name,
  // when more than one role is in the scene).
  bool raiseLevel(const std::string& roleName, int level);
  // Turns the server's day (/control/newday): every daily count starts again, and every role
  // in the scene hears the lists the turn changes.
  void turnDay();
  // Opens the world-boss event (GameSession::openWorldBoss) and tells every online player when
  // it ends on its own.
  void openWorldBoss(int startIn, int lasting);
  // The clock was set (a test's clock): what waits for a time (the world-boss event's end)
  // looks at it again.
  void clockMoved();

 private:
  void acceptNext();
  // Waits for the open world-boss event's end, then announces it closed; `at` is the time of
  // the control or the timer that looks.
  void watchWorldBossEnd(std::int64_t at);

  asio::ip::tcp::acceptor m_acceptor;
  std::uint16_t m_port = 0;
  Accounts& m_accounts;
  RequestLog& m_log;
  std::string m_loginKey;
  const platform::WallClock& m_clock;
  std::unique_ptr<Towns> m_towns;
  std::unique_ptr<OnlinePlayers> m_online;
  // Sessions keep themselves alive through their pending operations.
  std::vector<std::weak_ptr<GameSession>> m_sessions;
  asio::steady_timer m_worldBossEnd;
};

}  // namespace devserver
