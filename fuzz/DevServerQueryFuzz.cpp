// Reads arbitrary bytes as a request target of the development server: the path decoder, the
// form-encoded query reader, the customer-service scripts over a fresh in-memory database, and
// the query as every control route reads it, on one server over accounts in a temporary
// folder that runs on a thread of its own. A decoded path starts with "/"; a query that reads
// is stored or refused with "1" or "0", and listing its user afterwards gives valid JSON with
// exactly the questions stored; a control answers 200, 400 for a query it refuses or 404 for a
// role not online, and never throws.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "devserver/CustomerService.h"
#include "devserver/DevServer.h"
#include "devserver/HttpServer.h"
#include "platform/core/WallClock.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kControls[] = {
    devserver::DevServer::LEVEL_CONTROL, devserver::DevServer::FAMILY_WAR_CONTROL,
    devserver::DevServer::WORLD_BOSS_CONTROL, devserver::DevServer::ANNOUNCE_CONTROL,
    devserver::DevServer::NEW_DAY_CONTROL};

devserver::Options serverOptions(const support::TempDir& dir) {
  devserver::Options options;
  options.httpPort = 0;
  options.gamePort = 0;
  options.resources = dir / "resources";
  options.db = dir / "accounts.sqlite";
  return options;
}

struct Server {
  support::TempDir dir;
  platform::WallClock clock;
  devserver::DevServer server{serverOptions(dir), clock};
  std::thread thread{[this] { server.run(); }};

  ~Server() {
    server.stop();
    thread.join();
  }
};

void checkControls(std::string_view query) {
  static Server server;
  for (const char* control : kControls) {
    const int status =
        server.server.respond(std::string(control) + "?" + std::string(query)).status;
    if (status != 200 && status != 400 && status != 404) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view target(reinterpret_cast<const char*>(data), size);

  std::string path;
  if (devserver::HttpServer::decodePath(target, path) && (path.empty() || path.front() != '/')) {
    std::abort();
  }
  const std::size_t mark = target.find('?');
  const std::string_view query = mark == std::string_view::npos ? target : target.substr(mark + 1);
  checkControls(query);
  if (!devserver::CustomerService::parseQuery(query)) return 0;

  devserver::CustomerService service(":memory:");
  const std::string stored = service.submitQuestion(query).body;
  if (stored != "0" && stored != "1") std::abort();
  const devserver::HttpResponse list = service.viewAnswer(query);
  if (list.status != 200 || !nlohmann::json::accept(list.body)) std::abort();
  if (nlohmann::json::parse(list.body).size() != (stored == "1" ? 1u : 0u)) std::abort();
  return 0;
}
