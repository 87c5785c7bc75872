#pragma once

#include <functional>
#include <memory>

#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace hud {

// A gained item's icon flying into the bag: the clip "QuestGoods" of the movie "ItemEffect"
// with the icon in its holder `_icon`. It plays the flight from frame 2, calls onEnterFrame
// once per frame and takes itself off its parent when the flight's last frame is reached.
class QuestGoods : public platform::Sprite {
 public:
  static constexpr const char* CLASS_NAME = "QuestGoods";
  static constexpr const char* ICON_HOLDER = "_icon";
  static constexpr int FLIGHT_START = 2;

  // Make it with create(): the clip's last frame reaches it through a weak link.
  static std::shared_ptr<QuestGoods> create(platform::MovieClipPtr clip,
                                            platform::BitmapDataPtr icon);
  ~QuestGoods() override;

  std::function<void()> onEnterFrame;

  const platform::MovieClipPtr& clip() const { return m_clip; }

 private:
  QuestGoods(platform::MovieClipPtr clip, platform::BitmapDataPtr icon);
  void start();

  platform::MovieClipPtr m_clip;
  platform::ListenerScope m_frames;
};

}  // namespace hud
