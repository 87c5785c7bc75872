#include "activity/ActivitychestType.h"

#include "launcher/Config.h"

namespace activity {

void ActivitychestType::init() { Activitychests_XML = launcher::Config::section("Activitychests"); }

}  // namespace activity
