#include "hud/GuidesType.h"

#include "launcher/Config.h"

namespace hud {

void GuidesType::init() { Guides_XML = launcher::Config::section("Guides"); }

}  // namespace hud
