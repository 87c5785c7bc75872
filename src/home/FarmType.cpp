#include "home/FarmType.h"

#include "launcher/Config.h"

namespace home {

void FarmType::init() {
  FarmLevels_XML = launcher::Config::section("FarmLevels");
  Fields_XML = launcher::Config::section("Fields");
  Crops_XML = launcher::Config::section("Crops");
}

}  // namespace home
