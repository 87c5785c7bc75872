/*
 * Builds a scene's background from named bitmaps placed in a movie. Both create functions look up
 * each bitmap by name and pass it to adopt, which shows it and returns null for a missing one; the
 * folding variant first doubles three of the pictures in width. IMapMovie::of finds the finished
 * background in a loaded root.
 */
#include "scene/MapClass.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace scene {

// A null root fails both casts and gives null; children are searched one level deep only.
IMapMovie* IMapMovie::of(const platform::DisplayObjectPtr& root) {
  if (auto* movie = dynamic_cast<IMapMovie*>(root.get())) return movie;
  if (const auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(root.get())) {
    for (const auto& child : holder->children())
      if (auto* movie = dynamic_cast<IMapMovie*>(child.get())) return movie;
  }
  return nullptr;
}

platform::BitmapDataPtr MapClass::placedBitmap(const platform::PlacedInstance& placed,
                                               const std::string& name) {
  for (const auto& child : placed.children) {
    // A child with the right name that is no bitmap is passed over, and the search goes on.
    if (child->name() != name) continue;
    if (const auto* bitmap = dynamic_cast<const platform::Bitmap*>(child.get()))
      return bitmap->bitmapData();
  }
  return nullptr;
}

platform::BitmapPtr MapClass::adopt(platform::BitmapDataPtr pixels, bool foreground) {
  if (!pixels) return nullptr;
  auto bitmap = std::make_shared<platform::Bitmap>(std::move(pixels));
  // An image 200 high is placed at y 287, so that its lower edge lies at 487.
  if (foreground) bitmap->setY(SCENE_HEIGHT - bitmap->height());
  addChild(bitmap);
  return bitmap;
}

std::shared_ptr<MapClass> MapClass::create(const platform::PlacedInstance& placed) {
  std::shared_ptr<MapClass> movie(new MapClass());
  // Each adopted image is added above the earlier ones, so the order of these calls is the drawing
  // order.
  movie->m_bottom = movie->adopt(placedBitmap(placed, "BMD_BOTTOM"));
  movie->m_top = movie->adopt(placedBitmap(placed, "BMD_TOP"), true);
  movie->m_middle = movie->adopt(placedBitmap(placed, "BMD_MIDDLE"));
  movie->m_name = movie->adopt(placedBitmap(placed, "BMD_NAME"));
  return movie;
}

platform::BitmapDataPtr FoldMapClass::fold(const platform::BitmapDataPtr& half) {
  if (!half) return nullptr;
  auto folded = std::make_shared<platform::BitmapData>(SCENE_WIDTH, SCENE_HEIGHT, true, 0);
  folded->copyPixels(*half, half->rect(), {0, 0});
  // The second copy starts at column 937, as 1875 / 2 drops the fraction. A half 938 wide
  // therefore fills columns 0 to 937 and then 937 to 1874, leaving no gap.
  folded->copyPixels(*half, half->rect(), {double(SCENE_WIDTH / 2), 0});
  // The source may be released only after both copies, and callers must not draw from it again.
  half->dispose();
  return folded;
}

std::shared_ptr<FoldMapClass> FoldMapClass::create(const platform::PlacedInstance& placed) {
  std::shared_ptr<FoldMapClass> movie(new FoldMapClass());
  movie->m_bottom = movie->adopt(fold(placedBitmap(placed, "BMD_BOTTOM")));
  // A folded picture is as high as the scene, so the foreground placement gives y 0 here.
  movie->m_top = movie->adopt(fold(placedBitmap(placed, "BMD_TOP")), true);
  movie->m_middle = movie->adopt(fold(placedBitmap(placed, "BMD_MIDDLE")));
  movie->m_name = movie->adopt(placedBitmap(placed, "BMD_NAME"));
  return movie;
}

}  // namespace scene
