#include "familywar/FamilyGuardType.h"

#include "launcher/Config.h"

namespace familywar {

void FamilyGuardType::init() { FamilyBosses_XML = launcher::Config::section("FamilyBosses"); }

}  // namespace familywar
