#include "character/ReputationType.h"

#include "launcher/Config.h"

namespace character {

void ReputationType::init() {
  ReputationLevels_XML = launcher::Config::section("ReputationLevels");
}

}  // namespace character
