/*
 * Plays bitmaps by swapping them into a single picture child at each timer tick. The frames come
 * ready with the settings, or a transfer renders them from a movie clip and its COMPLETE event
 * hands them over and starts play. The frame methods set m_current and leave the drawing to
 * tick(); m_current may leave the range 1 to m_total and is wrapped only when read.
 */
#include "battle/display/BitmapFrameClip.h"

#include "battle/display/FrameClipTransfer.h"
#include "platform/core/Event.h"
#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"

namespace battle {

// Rendering calls shared_from_this(), which works only once a shared_ptr owns the clip, so it
// cannot be done in the constructor.
std::shared_ptr<BitmapFrameClip> BitmapFrameClip::create(platform::Loop& loop, Settings settings) {
  std::shared_ptr<BitmapFrameClip> clip(new BitmapFrameClip(loop, settings));
  if (settings.data && !settings.data->frames.empty()) {
    clip->bitmaps = std::move(settings.data->frames);
    clip->m_total = static_cast<int>(clip->bitmaps.size());
    clip->m_picture->setBitmapData(clip->bitmaps.front());
    clip->m_picture->setX(settings.data->x);
    clip->m_picture->setY(settings.data->y);
    if (!clip->paused) clip->start();
  } else if (settings.clip) {
    const platform::Rectangle bounds = settings.clip->getBounds(settings.clip.get());
    // A transparent picture of the clip's size, cut to whole pixels, gives width() and height() a
    // value before the first frame is shown.
    clip->m_picture->setBitmapData(
        std::make_shared<platform::BitmapData>(static_cast<int>(settings.clip->width()),
                                               static_cast<int>(settings.clip->height()), true, 0));
    clip->m_picture->setX(bounds.x);
    clip->m_picture->setY(bounds.y);
    clip->createFromClip(settings.clip);
  }
  return clip;
}

BitmapFrameClip::BitmapFrameClip(platform::Loop& loop, const Settings& settings)
    : removeWhenFinish(settings.removeWhenFinish),
      paused(settings.paused),
      loop(settings.loop),
      m_loop(loop),
      m_finishEvent(settings.finishEvent),
      m_refreshInterval(settings.refreshInterval),
      m_picture(std::make_shared<platform::Bitmap>()) {
  setMouseEnabled(false);
  setMouseChildren(false);
  addChild(m_picture);
}

BitmapFrameClip::~BitmapFrameClip() = default;

void BitmapFrameClip::createFromClip(platform::MovieClipPtr clip,
                                     std::optional<platform::Rectangle> rect, int start, int len,
                                     bool immediately) {
  m_transferListeners.clear();
  m_transfer = std::make_unique<FrameClipTransfer>(m_loop);
  // The clip owns the transfer and its listeners, so a shared pointer in these callbacks would
  // form a cycle and keep the clip alive for good.
  const std::weak_ptr<BitmapFrameClip> weak =
      std::static_pointer_cast<BitmapFrameClip>(shared_from_this());
  if (immediately) {
    m_transfer->onRendered = [weak](const platform::BitmapDataPtr& bitmap) {
      if (const auto self = weak.lock()) self->bitmaps.push_back(bitmap);
    };
  }
  m_transferListeners.listen(*m_transfer, platform::Event::COMPLETE, [weak](platform::Event&) {
    const auto self = weak.lock();
    if (!self) return;
    // Replaces the whole list, so bitmaps already added one by one are not held twice.
    self->bitmaps = self->m_transfer->result();
    self->m_current = 1;
    self->m_total = static_cast<int>(self->bitmaps.size());
    if (!self->paused) self->start();
  });
  m_transfer->render(std::move(clip), rect, start, len);
}

void BitmapFrameClip::start() {
  // stop() destroys the timer, so a start after it makes a new one; a start while playing reuses
  // the one there.
  if (!m_timer) {
    m_timer = std::make_unique<platform::Timer>(m_loop, m_refreshInterval);
    m_ticks.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { tick(); });
  }
  m_timer->start();
  m_playing = true;
}

void BitmapFrameClip::stop() {
  m_playing = false;
  if (!m_timer) return;
  m_timer->reset();
  m_ticks.clear();
  m_timer.reset();
}

int BitmapFrameClip::currentFrame() const {
  // With 4 frames, 5 wraps to 1 and 0 wraps to 4. The added total is needed because % keeps the
  // sign of a negative left side: -1 % 4 is -1, and adding 4 gives index 3.
  return m_total > 0 ? ((m_current - 1) % m_total + m_total) % m_total + 1 : 1;
}

void BitmapFrameClip::stopAtFrame(int n) {
  m_current = n;
  tick();
}

void BitmapFrameClip::playFromFrame(int n) {
  m_current = n;
  if (!m_playing) start();
}

void BitmapFrameClip::nextFrame() {
  ++m_current;
  tick();
}

void BitmapFrameClip::preFrame() {
  m_current = m_current > 1 ? m_current - 1 : m_total;
  tick();
}

double BitmapFrameClip::width() const { return m_picture->width(); }
double BitmapFrameClip::height() const { return m_picture->height(); }

void BitmapFrameClip::tick() {
  if (bitmaps.empty() || m_total <= 0) return;
  // Leaving the parent or a finish listener may drop the last outside reference; this one keeps
  // the clip alive until the tick ends.
  const auto keepAlive = shared_from_this();
  const int index = currentFrame() - 1;
  // `bitmaps` is public and may be shorter than m_total; a place past its end shows no picture.
  m_picture->setBitmapData(index < static_cast<int>(bitmaps.size()) ? bitmaps[index] : nullptr);
  if (index == m_total - 1 && !loop) {
    stop();
    // Removal comes before the event, so a finish listener finds the clip already out of its
    // parent.
    if (removeWhenFinish) {
      if (const auto owner = parent()) owner->removeChild(keepAlive);
    }
    if (!m_finishEvent.empty()) {
      platform::Event finish(m_finishEvent);
      dispatchEvent(finish);
    }
    return;
  }
  ++m_current;
}

}  // namespace battle
