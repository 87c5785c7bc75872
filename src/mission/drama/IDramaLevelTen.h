#pragma once

#include "shell/story/IStoryPane.h"

namespace mission {

// The level-ten story panel as its view drives it.
class IDramaLevelTen : public virtual shell::IStoryPane {};

}  // namespace mission
