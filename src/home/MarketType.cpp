/*
 * Stores the `MarketLevels` section's node without reading its rows.
 */
#include "home/MarketType.h"

#include "launcher/Config.h"

namespace home {

void MarketType::init() { MarketLevels_XML = launcher::Config::section("MarketLevels"); }

}  // namespace home
