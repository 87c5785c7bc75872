/*
 * Sets up a row cache over one configuration section and answers lookups from it; init hands the
 * cache its section, so it comes before getLDData.
 */
#include "escort/LevelDifferenceType.h"

#include "launcher/Config.h"

namespace escort {

void LevelDifferenceType::init() {
  LevelDifferences_XML = launcher::Config::section("LevelDifferences");
  s_cache = {LevelDifferences_XML, "LevelDifference", core::numberKey("leveldifference"),
             core::formatRecord({"leveldifference", "takebible", "supersport"})};
}

const core::CustomObject::Record& LevelDifferenceType::getLDData(int diff) {
  return s_cache.get(diff);
}

}  // namespace escort
