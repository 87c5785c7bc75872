#pragma once

#include "platform/movie/ApplicationDomain.h"

namespace scene {

// The scene engine's classes that movies place by class name: the two backgrounds.
class SceneClasses {
 public:
  static void registerAll(platform::ApplicationDomain& domain);
};

}  // namespace scene
