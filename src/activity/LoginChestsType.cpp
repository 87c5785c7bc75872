#include "activity/LoginChestsType.h"

#include "launcher/Config.h"

namespace activity {

void LoginChestsType::init() { LoginChests_XML = launcher::Config::section("LoginChests"); }

}  // namespace activity
