#include "activity/ActiveValueType.h"

#include "launcher/Config.h"

namespace activity {

void ActiveValueType::init() { ActiveEvents_XML = launcher::Config::section("ActiveEvents"); }

}  // namespace activity
