/*
 * Steps a bitmap child through a shared frame list on the frame pulse. The play calls change the
 * flag, position or delay, and reevaluate() then decides whether the frame listener should exist;
 * step() counts down the delay and shows the next entry. The stage listeners take turns: arrival
 * swaps the added one for the removed one, and removal stops playback. Positions count from 0
 * inside and from 1 in the public frame calls.
 */
#include "ui/BitmapAnimation.h"

#include "platform/core/WhileAlive.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace ui {

using platform::Event;

std::shared_ptr<BitmapAnimation> BitmapAnimation::create(
    std::shared_ptr<const FrameList> frames, std::optional<platform::BlendMode> blendMode,
    std::optional<platform::Point> offset, int rate, bool autoLoop, double rotation) {
  // Built in two steps because the weak listeners set up in construct() need an owning shared_ptr,
  // which does not exist yet inside the constructor.
  std::shared_ptr<BitmapAnimation> animation(new BitmapAnimation(rate, autoLoop));
  animation->construct(std::move(frames), blendMode, offset, rotation);
  return animation;
}

BitmapAnimation::BitmapAnimation(int rate, bool autoLoop) : m_rate(rate), m_autoLoop(autoLoop) {}

BitmapAnimation::~BitmapAnimation() = default;

void BitmapAnimation::construct(std::shared_ptr<const FrameList> frames,
                                std::optional<platform::BlendMode> blendMode,
                                std::optional<platform::Point> offset, double rotation) {
  m_picture = std::make_shared<platform::Bitmap>();
  m_picture->setRotation(rotation);
  if (blendMode) m_picture->setBlendMode(*blendMode);
  addChild(m_picture);
  m_frames = std::move(frames);
  if (m_frames && !m_frames->empty()) {
    m_last = static_cast<int>(m_frames->size()) - 1;
    showAt(0);
    if (offset) {
      m_picture->setX(offset->x);
      m_picture->setY(offset->y);
    }
    play();
  }
  watchAdded();
}

void BitmapAnimation::setBitmapDataList(std::shared_ptr<const FrameList> frames) {
  m_frames = std::move(frames);
  if (m_frames && !m_frames->empty()) {
    m_last = static_cast<int>(m_frames->size()) - 1;
    play();
  }
}

// Resumes at the current position; playFromFrame(1) starts over. The zero delay lets the next
// pulse show a picture at once.
void BitmapAnimation::play() {
  m_playing = true;
  m_delay = 0;
  reevaluate();
}

void BitmapAnimation::stop() {
  m_playing = false;
  m_delay = 0;
  reevaluate();
}

void BitmapAnimation::playFromFrame(int frame) {
  m_playing = true;
  m_position = frame - 1;
  m_delay = 0;
  reevaluate();
}

void BitmapAnimation::stopAtFrame(int frame) {
  m_playing = false;
  m_position = frame - 1;
  m_delay = 0;
  // Drawn here because no step follows while stopped; playFromFrame() leaves the drawing to its
  // first step.
  showAt(m_position);
  reevaluate();
}

void BitmapAnimation::dispose() {
  stop();
  m_frames.reset();
  m_rate = 1;
  if (m_picture) {
    // Only lets go of the bitmap without disposing it, since other animations may show the same
    // list.
    m_picture->setBitmapData(nullptr);
    if (m_picture->parent()) removeChild(m_picture);
  }
  if (auto p = parent()) p->removeChild(shared_from_this());
  for (auto* scope : {&m_addedListener, &m_removedListener, &m_frameListener}) scope->clear();
  m_disposed = true;
}

// A position outside the list shows no picture instead of reading past its end.
void BitmapAnimation::showAt(int position) {
  const bool inside = m_frames && position >= 0 && position < static_cast<int>(m_frames->size());
  m_picture->setBitmapData(inside ? (*m_frames)[position] : nullptr);
}

void BitmapAnimation::reevaluate() {
  // Stepping needs the stage and at least two frames, so a list with a single entry gets no frame
  // listener and dispatches no FINISH.
  const bool step = !m_disposed && m_playing && stage() && m_frames && m_frames->size() > 1;
  // The empty check keeps repeated play() calls from adding a second listener, which would double
  // the speed.
  if (step && m_frameListener.empty()) {
    m_frameListener.listen(
        *this, Event::ENTER_FRAME,
        platform::whileAlive(this, [](BitmapAnimation& self, Event&) { self.step(); }));
  } else if (!step) {
    m_frameListener.clear();
  }
}

void BitmapAnimation::step() {
  if (m_delay != 0) {
    --m_delay;
    return;
  }
  // With a rate of 3 the delay becomes 2: one pulse shows a picture and the next two only count
  // down. It is set before the dispatch below, so a handler that restarts playback keeps its own
  // delay of 0.
  m_delay = m_rate - 1;
  // With three frames m_last is 2: the steps show 0, 1 and then 2 with FINISH, and the position
  // stays at 2.
  if (m_position == m_last) {
    showAt(m_last);
    Event finish(FINISH);
    dispatchEvent(finish);
    return;
  }
  showAt(m_position);
  ++m_position;
}

void BitmapAnimation::watchAdded() {
  m_addedListener.listen(*this, Event::ADDED_TO_STAGE,
                         platform::whileAlive(this, [](BitmapAnimation& self, Event& e) {
                           // Reacts only when the event's target is this animation itself.
                           if (e.target() == &self) self.onAdded();
                         }));
}

void BitmapAnimation::onAdded() {
  m_addedListener.clear();
  m_removedListener.listen(*this, Event::REMOVED_FROM_STAGE,
                           platform::whileAlive(this, [](BitmapAnimation& self, Event& e) {
                             if (e.target() == &self) self.onRemoved();
                           }));
  m_delay = 0;
  reevaluate();
}

void BitmapAnimation::onRemoved() {
  // With the flag down, reevaluate() drops the frame listener.
  m_playing = false;
  m_removedListener.clear();
  reevaluate();
  if (m_autoLoop) watchAdded();
}

}  // namespace ui
