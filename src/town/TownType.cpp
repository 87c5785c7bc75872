/*
 * Fills the town table from configuration rows and answers sign lookups from it, so init must run
 * before getSign can find a town.
 */
#include "town/TownType.h"

#include "launcher/Config.h"

namespace town {

void TownType::init() {
  const auto read = launcher::Config::recordsBy(
      "towns", "town", "id", {"id", "name", "url", "desc", "type", "lock", "sound"});
  // insert does not overwrite, so an id already present keeps its row.
  towns.insert(read.begin(), read.end());
  platform::Xml::release(launcher::Config::section("towns"));
}

std::string TownType::getSign(int id) {
  const auto found = towns.find(id);
  if (found == towns.end()) return {};
  const auto url = found->second.find("url");
  return url == found->second.end() ? std::string() : url->second;
}

}  // namespace town
