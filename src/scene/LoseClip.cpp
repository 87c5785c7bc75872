/*
 * Plays a fixed run of pictures at a point in a container and reuses the clips that have finished.
 * showEffect takes a clip from the shared pool or makes one, and play drives it by a frame
 * listener until onFrame returns it to the pool. The pictures and the pool belong to the current
 * run context.
 */
#include "scene/LoseClip.h"

#include "core/RunContext.h"
#include "platform/core/Event.h"
#include "platform/display/Bitmap.h"

namespace scene {

namespace {

struct State {
  std::vector<platform::BitmapDataPtr> frames;
  std::vector<std::shared_ptr<LoseClip>> pool;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

LoseClip::LoseClip() : m_bitmap(std::make_shared<platform::Bitmap>()) {
  setMouseEnabled(false);
  setMouseChildren(false);
  m_bitmap->setX(-43);
  m_bitmap->setY(-330);
  addChild(m_bitmap);
}

LoseClip::~LoseClip() = default;

std::vector<platform::BitmapDataPtr>& LoseClip::frames() { return state().frames; }
std::size_t LoseClip::pooled() { return state().pool.size(); }

void LoseClip::showEffect(platform::DisplayObjectContainer& container, int x, int y) {
  auto& pool = state().pool;
  std::shared_ptr<LoseClip> clip;
  if (pool.empty()) {
    clip = std::make_shared<LoseClip>();
  } else {
    clip = std::move(pool.back());
    pool.pop_back();
  }
  clip->setX(x);
  clip->setY(y);
  container.addChild(clip);
  clip->play();
}

void LoseClip::play() {
  m_index = 0;
  showPicture();
  // Drops any earlier listener, so a replayed clip still advances once per frame.
  m_frames.clear();
  m_frames.listen(*this, platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

void LoseClip::onFrame() {
  // The index goes from 0 to 20; the step to 21 ends the run without showing a picture.
  if (++m_index > LAST_FRAME) {
    auto self = std::static_pointer_cast<LoseClip>(shared_from_this());
    m_frames.clear();
    state().pool.push_back(self);
    if (const auto parent = this->parent()) parent->removeChild(self);
    return;
  }
  showPicture();
}

void LoseClip::showPicture() {
  const auto& all = frames();
  const auto index = static_cast<std::size_t>(m_index);
  // An index past the list clears the bitmap, so a short or empty list still runs its full length.
  m_bitmap->setBitmapData(index < all.size() ? all[index] : nullptr);
}

}  // namespace scene
