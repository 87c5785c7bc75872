#include "fatecard/PaiRandType.h"

#include "launcher/Config.h"

namespace fatecard {

void PaiRandType::init() { PaiRands_XML = launcher::Config::section("PaiRands"); }

}  // namespace fatecard
