#include "activity/ZumochestsType.h"

#include "launcher/Config.h"

namespace activity {

void ZumochestsType::init() { Zumochests_XML = launcher::Config::section("Zumochests"); }

}  // namespace activity
