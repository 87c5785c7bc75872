#include "activity/HuoDongType.h"

#include "launcher/Config.h"

namespace activity {

void HuoDongType::init() { HuoDongs_XML = launcher::Config::section("HuoDongs"); }

}  // namespace activity
