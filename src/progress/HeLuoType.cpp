#include "progress/HeLuoType.h"

#include "launcher/Config.h"

namespace progress {

void HeLuoType::init() { HeLuoShiKes_XML = launcher::Config::section("HeLuoShiKes"); }

}  // namespace progress
