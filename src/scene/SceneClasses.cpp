/*
 * Ties the class names of the two backgrounds to factories, so that the given domain can build a
 * MapClass or FoldMapClass from a movie's placement data.
 */
#include "scene/SceneClasses.h"

#include "scene/MapClass.h"

namespace scene {

void SceneClasses::registerAll(platform::ApplicationDomain& domain) {
  domain.registerClass(MapClass::CLASS_NAME, [](const platform::PlacedInstance& placed) {
    return platform::DisplayObjectPtr(MapClass::create(placed));
  });
  domain.registerClass(FoldMapClass::CLASS_NAME, [](const platform::PlacedInstance& placed) {
    return platform::DisplayObjectPtr(FoldMapClass::create(placed));
  });
}

}  // namespace scene
