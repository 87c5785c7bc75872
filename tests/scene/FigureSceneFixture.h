#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "PanelFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/movie/PlacedInstance.h"
#include "scene/MapClass.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"

namespace scene::testing {

// The panels' fixture with the built figure strips in the package, the stage as the scenes'
// stage and the scene clock running: the interactive scenes over a plain background.
class FigureSceneFixture : public PanelFixture {
 protected:
  FigureSceneFixture() {
    namespace fs = std::filesystem;
    const fs::path roles = fs::path(VORN_ASSET_DIR) / "assets" / "roles";
    for (const auto& entry : fs::recursive_directory_iterator(roles)) {
      if (!entry.is_regular_file()) continue;
      inPackage(fs::relative(entry.path(), VORN_ASSET_DIR).string(), readFile(entry.path()));
    }
    MapStatic::mapStage() = stage.get();
    MapSprite::initStatic();
  }
  ~FigureSceneFixture() override { MapStatic::mapStage() = nullptr; }

  // A 1875 × 487 background to tap on, with a 100 × 30 name picture.
  static std::shared_ptr<MapClass> backdrop() {
    platform::PlacedInstance placed;
    for (const auto& [name, width, height] :
         {std::tuple{"BMD_MIDDLE", 1875, 487}, {"BMD_NAME", 100, 30}}) {
      auto bitmap = std::make_shared<platform::Bitmap>(
          std::make_shared<platform::BitmapData>(width, height, true, 0xFF0000FF));
      bitmap->setName(name);
      placed.children.push_back(bitmap);
    }
    return MapClass::create(placed);
  }
};

}  // namespace scene::testing
