#include "role/PetGetLevel.h"

#include "launcher/Config.h"

namespace role {

void PetGetLevel::init() { PetGetLevels_XML = launcher::Config::section("PetGetLevels"); }

}  // namespace role
