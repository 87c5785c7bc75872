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

namespace devserver {

// The whole server: HTTP for the resources on its own threads, the game protocol and the
// accounts on one io_context.
class DevServer {
 public:
  // Where the resource files are served.
  static constexpr const char* RESOURCE_PREFIX = "/mclient/";

  // Opens the log and the accounts and binds both ports; throws when any of it fails.
  explicit DevServer(const Options& options);

  std::uint16_t httpPort() const { return m_http.port(); }
  std::uint16_t gamePort() const { return m_game.port(); }
  asio::io_context& io() { return m_io; }

  // Serves until stop(); runs on the calling thread.
  void run();
  // Safe from any thread: closes the ports and every connection, then run() returns.
  void stop();

 private:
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
