#include "escort/LevelDifferenceType.h"

#include "launcher/Config.h"

namespace escort {

void LevelDifferenceType::init() {
  LevelDifferences_XML = launcher::Config::section("LevelDifferences");
}

}  // namespace escort
