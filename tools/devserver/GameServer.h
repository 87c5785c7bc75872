#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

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
  // login signatures (empty: every login is refused).
  GameServer(asio::io_context& io, std::uint16_t port, Accounts& accounts, RequestLog& log,
             std::string loginKey);
  ~GameServer();

  std::uint16_t port() const { return m_port; }
  // Who stands in which town, shared by the sessions.
  Towns& towns() { return *m_towns; }
  // Who is connected with a role, shared by the sessions.
  OnlinePlayers& online() { return *m_online; }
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

 private:
  void acceptNext();
  // Waits for the open world-boss event's end, then announces it closed.
  void watchWorldBossEnd();

  asio::ip::tcp::acceptor m_acceptor;
  std::uint16_t m_port = 0;
  Accounts& m_accounts;
  RequestLog& m_log;
  std::string m_loginKey;
  std::unique_ptr<Towns> m_towns;
  std::unique_ptr<OnlinePlayers> m_online;
  // Sessions keep themselves alive through their pending operations.
  std::vector<std::weak_ptr<GameSession>> m_sessions;
  asio::steady_timer m_worldBossEnd;
};

}  // namespace devserver
