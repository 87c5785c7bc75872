// Reads arbitrary bytes as a request target of the development server: the path decoder, the
// form-encoded query reader and the customer-service scripts over a fresh in-memory database.
// A decoded path starts with "/"; a query that reads is stored or refused with "1" or "0",
// and listing its user afterwards gives valid JSON with exactly the questions stored.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "devserver/CustomerService.h"
#include "devserver/HttpServer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view target(reinterpret_cast<const char*>(data), size);

  std::string path;
  if (devserver::HttpServer::decodePath(target, path) && (path.empty() || path.front() != '/')) {
    std::abort();
  }
  const std::size_t mark = target.find('?');
  const std::string_view query = mark == std::string_view::npos ? target : target.substr(mark + 1);
  if (!devserver::CustomerService::parseQuery(query)) return 0;

  devserver::CustomerService service(":memory:");
  const std::string stored = service.submitQuestion(query).body;
  if (stored != "0" && stored != "1") std::abort();
  const devserver::HttpResponse list = service.viewAnswer(query);
  if (list.status != 200 || !nlohmann::json::accept(list.body)) std::abort();
  if (nlohmann::json::parse(list.body).size() != (stored == "1" ? 1u : 0u)) std::abort();
  return 0;
}
