/*
 * Names the asset movie from which the base pane is built.
 */
#include "mission/drama/DramaLevelTen.h"

namespace mission {

DramaLevelTen::DramaLevelTen() : StoryPane("DramaLevelTen") {}

}  // namespace mission
