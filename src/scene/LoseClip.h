#pragma once

#include <memory>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace scene {

// The short effect where another player's figure leaves or comes into view: pictures 0 to
// LAST_FRAME, one per display frame, drawn with their top-left corner at (-43, -330).
// Finished clips wait in a pool.
class LoseClip : public platform::Sprite {
 public:
  static constexpr int LAST_FRAME = 20;

  LoseClip();
  ~LoseClip() override;

  static void showEffect(platform::DisplayObjectContainer& container, int x, int y);
  // Adds no pictures: the shared list starts empty, so the effect shows none.
  static void initStatic() {}
  static std::vector<platform::BitmapDataPtr>& frames();
  static std::size_t pooled();

  void play();
  int index() const { return m_index; }

 private:
  void onFrame();
  void showPicture();

  platform::BitmapPtr m_bitmap;
  int m_index = 0;
  platform::ListenerScope m_frames;
};

}  // namespace scene
