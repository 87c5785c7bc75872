#pragma once

#include <cstdint>
#include <memory>

#include <asio/io_context.hpp>

#include "devserver/Accounts.h"
#include "devserver/CustomerService.h"
#include "devserver/GameServer.h"
#include "devserver/HttpServer.h"
#include "devserver/Options.h"
#include "devserver/RequestLog.h"
#include "devserver/ResourceFolder.h"
#include "devserver/VersionLists.h"
#include "platform/core/WallClock.h"

namespace devserver {

// The whole server: HTTP for the resources on its own threads, the game protocol and the
// accounts on one io_context.
class DevServer {
 public:
  // Where the resource files are served.
  static constexpr const char* RESOURCE_PREFIX = "/mclient/";
  // The control route that raises a role's level while its client runs:
  // "/control/level?name=<role name>&level=<1 to 200>"; without a name, the only role in the scene.
  static constexpr const char* LEVEL_CONTROL = "/control/level";
  // The control route that sets the family war's phase: "/control/familywar?phase=<-1 to 10>".
  static constexpr const char* FAMILY_WAR_CONTROL = "/control/familywar";
  // Opens the world-boss event: ?start=SECONDS until the boss starts&last=SECONDS it lasts.
  static constexpr const char* WORLD_BOSS_CONTROL = "/control/worldboss";
  // Sends the server's own chat line to everyone online: ?channel=<4, 5, 8 or 9>&text=<text>,
  // the text HTML-escaped and at most a line's 128 bytes so.
  static constexpr const char* ANNOUNCE_CONTROL = "/control/announce";
  // Turns the server's day, so that every daily count starts again: "/control/newday".
  static constexpr const char* NEW_DAY_CONTROL = "/control/newday";
  // Where the seeded second player stands, from where a new role starts (design units): to the
  // left, clear of the scripted walkers' rounds, which go right.
  static constexpr double SEEDED_OFFSET = -240;
  // The corner of the scripted walkers' seats (design units): open ground of the starting town
  // right of its fence, below its house and left of the merchant, which all their rounds keep to.
  static constexpr double WALKERS_X = 660;
  static constexpr double WALKERS_Y = 335;

  // Opens the log and the accounts and binds both ports; throws when any of it fails. `clock` is
  // the server's time (the program's: the system's wall clock) and outlives the server.
  DevServer(const Options& options, const platform::WallClock& clock);

  std::uint16_t httpPort() const { return m_http.port(); }
  std::uint16_t gamePort() const { return m_game.port(); }
  // The HTTP response to a GET of the target ("/path?query"), as a request of it would have;
  // safe from any thread but the game side's while run() serves.
  HttpResponse respond(std::string_view target) const { return m_http.respond(target); }
  asio::io_context& io() { return m_io; }

  // Serves until stop(); runs on the calling thread.
  void run();
  // Safe from any thread: closes the ports and every connection, then run() returns.
  void stop();
  // Safe from any thread while run() serves: the clock was set (a test's clock), and what
  // waits for a time on the game side looks at it again. Returns once it has.
  void clockMoved();

 private:
  // Runs on an HTTP worker; the game side acts on its own thread.
  HttpResponse raiseLevel(std::string_view query);
  HttpResponse setFamilyWarPhase(std::string_view query);
  HttpResponse openWorldBoss(std::string_view query);
  HttpResponse announce(std::string_view query);
  HttpResponse turnDay();

  asio::io_context m_io;
  RequestLog m_log;
  Accounts m_accounts;
  CustomerService m_customerService;
  ResourceFolder m_resources;
  VersionLists m_versions;
  HttpServer m_http;
  GameServer m_game;
};

}  // namespace devserver
