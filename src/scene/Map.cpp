/*
 * Supplies scene objects and shared classes from one movie library. The constructor stores the
 * looked-up classes in the image widget and in MapStatic; boxObj and boxStar later make their
 * instances from those stored classes, so a Map must have been constructed first.
 */
#include "scene/Map.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "platform/movie/ClassDefinition.h"
#include "platform/movie/Movie.h"
#include "scene/FrameSprite.h"
#include "scene/MapStatic.h"
#include "ui/Image.h"

namespace scene {

namespace {

constexpr const char* LIBRARY = "Map";

// A null definition, or one without a movie, gives null.
platform::DisplayObjectPtr instanceOf(const platform::ClassDefinitionPtr& definition) {
  const auto movie = definition ? definition->movie() : nullptr;
  return movie ? movie->createDisplayObject(definition->name()) : nullptr;
}

}  // namespace

Map::Map() {
  core::View& view = core::View::getInstance();
  const auto error = view.getAssetsClass(LIBRARY, "BMDErrorImage");
  ui::Image::errorImage() = error->movie()->getBitmapData(error->name());
  const auto loading = view.getAssetsClass(LIBRARY, "MCLoading");
  ui::Image::loadClass() = [loading] { return instanceOf(loading); };
  MapStatic::boxClass() = view.getAssetsClass(LIBRARY, "MCTipBox");
  MapStatic::starClass() = view.getAssetsClass(LIBRARY, "MCGoldStar");
}

std::shared_ptr<Map> Map::install() {
  auto map = core::Layout::getInstance().createLayoutObject<Map>();
  // This is a bare pointer that keeps nothing alive, so the Map has to outlive every use of it.
  MapStatic::mapInstance() = map.get();
  return map;
}

std::shared_ptr<IFrameSprite> Map::frame() const { return FrameSprite::getInstance(); }

platform::DisplayObjectPtr Map::boxObj() const { return instanceOf(MapStatic::boxClass()); }

platform::DisplayObjectPtr Map::boxStar() const { return instanceOf(MapStatic::starClass()); }

}  // namespace scene
