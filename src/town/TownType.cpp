#include "town/TownType.h"

#include "launcher/Config.h"

namespace town {

void TownType::init() {
  const auto read = launcher::Config::recordsBy(
      "towns", "town", "id", {"id", "name", "url", "desc", "type", "lock", "sound"});
  towns.insert(read.begin(), read.end());
  platform::Xml::release(launcher::Config::section("towns"));
}

}  // namespace town
