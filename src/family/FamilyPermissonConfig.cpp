#include "family/FamilyPermissonConfig.h"

#include "launcher/Config.h"

namespace family {

void FamilyPermissonConfig::init() {
  FamilyPermissions_XML = launcher::Config::section("FamilyPermissions");
}

}  // namespace family
