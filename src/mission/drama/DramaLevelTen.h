#pragma once

#include "mission/drama/IDramaLevelTen.h"
#include "shell/story/StoryPane.h"

namespace mission {

// The level-ten story panel layout: the story clip "MC" of the "DramaLevelTen" asset movie.
class DramaLevelTen : public shell::StoryPane, public IDramaLevelTen {
 public:
  DramaLevelTen();
};

}  // namespace mission
