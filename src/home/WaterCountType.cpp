#include "home/WaterCountType.h"

#include "launcher/Config.h"

namespace home {

void WaterCountType::init() { WaterCounts_XML = launcher::Config::section("WaterCounts"); }

}  // namespace home
