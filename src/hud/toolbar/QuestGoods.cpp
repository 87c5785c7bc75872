/*
 * Plays one item's flight as a self-contained sprite: create builds it around the clip, start arms
 * the last frame and the frame tick, and the last frame undoes both.
 */
#include "hud/toolbar/QuestGoods.h"

#include "platform/core/Event.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"

namespace hud {

std::shared_ptr<QuestGoods> QuestGoods::create(platform::MovieClipPtr clip,
                                               platform::BitmapDataPtr icon) {
  std::shared_ptr<QuestGoods> goods(new QuestGoods(std::move(clip), std::move(icon)));
  // Runs after construction because weak_from_this is empty until a shared_ptr owns the object;
  // started from the constructor, the last frame would find nothing to take away.
  goods->start();
  return goods;
}

QuestGoods::QuestGoods(platform::MovieClipPtr clip, platform::BitmapDataPtr icon)
    : m_clip(std::move(clip)) {
  const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      m_clip->getChildByName(ICON_HOLDER));
  if (holder) holder->addChild(std::make_shared<platform::Bitmap>(std::move(icon)));
  addChild(m_clip);
}

QuestGoods::~QuestGoods() = default;

void QuestGoods::start() {
  // Movies carry no code: the flight's last frame stops it and takes the flight away.
  m_clip->addFrameScript(m_clip->totalFrames(), [weak = weak_from_this()] {
    // The lock keeps the object alive while removeChild drops what may be its last other owner.
    const auto self = std::static_pointer_cast<QuestGoods>(weak.lock());
    if (!self) return;
    self->m_clip->stop();
    self->m_frames.clear();
    if (const auto parent = self->parent()) parent->removeChild(self);
  });
  m_frames.listen(*this, platform::Event::ENTER_FRAME, [this](platform::Event&) {
    if (onEnterFrame) onEnterFrame();
  });
  m_clip->gotoAndPlay(FLIGHT_START);
}

}  // namespace hud
