#include "fatecard/MingPaiGroupType.h"

#include "launcher/Config.h"

namespace fatecard {

void MingPaiGroupType::init() { Mingpaigroups_XML = launcher::Config::section("Mingpaigroups"); }

}  // namespace fatecard
