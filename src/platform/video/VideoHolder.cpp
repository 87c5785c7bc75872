/*
 * Plays a video source into a Bitmap child as a chain of delays on the loop. Playback needs both
 * start() and load(), in either order; whichever comes second gets run() past its test. From there
 * playSoon() fixes the video's zero time, and showNext() and scheduleNext() lead to each other
 * until the source ends or the pause point holds the chain. reset() returns the load state to
 * empty but keeps m_started and the pause point, so a replacement video plays without another
 * start().
 */
#include "platform/video/VideoHolder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/video/VideoSource.h"

namespace platform {

VideoHolder::VideoHolder(Loop& loop, Opener opener)
    : m_loop(loop), m_opener(std::move(opener)), m_picture(std::make_shared<Bitmap>()) {
  addChild(m_picture);
}

VideoHolder::~VideoHolder() = default;

void VideoHolder::loadUrl(const std::string& path) {
  reset();
  if (!m_opener) {
    load(nullptr);
    return;
  }
  const std::uint64_t generation = m_generation;
  m_opener(path, whileAlive(this, [generation](VideoHolder& self, VideoSourcePtr source) {
             // A second loadUrl() raises the generation and so drops this answer. A direct load()
             // made while the opener was still working may leave the generation as it was; then
             // m_loaded is what drops it.
             if (self.m_generation == generation && !self.m_loaded) self.load(std::move(source));
           }));
}

void VideoHolder::load(VideoSourcePtr source) {
  if (m_loaded) reset();
  m_source = std::move(source);
  m_loaded = true;
  if (m_source) {
    const BitmapDataPtr& shown = m_picture->bitmapData();
    // A bitmap of the right size is reused, so the old picture stays until the first new frame is
    // drawn; otherwise an opaque black one takes its place.
    if (!shown || shown->width() != m_source->width() || shown->height() != m_source->height())
      m_picture->setBitmapData(std::make_shared<BitmapData>(m_source->width(),
                                                            m_source->height(), false, 0xFF000000));
  }
  run();
}

void VideoHolder::start() {
  m_started = true;
  run();
}

void VideoHolder::setPausePoint(std::int64_t ms) { m_pausePoint = ms; }

void VideoHolder::cancelPause() {
  m_pausePoint = kNoPause;
  if (!m_held) return;
  m_held = false;
  playSoon();
}

std::int64_t VideoHolder::position() const {
  if (!m_source) return 0;
  // Frame 2 at 30 frames per second gives 66.67, so 66.
  return static_cast<std::int64_t>(std::floor(double(m_frame) * 1000.0 / m_source->frameRate()));
}

void VideoHolder::reset() {
  m_scope.clear();
  ++m_generation;
  m_source.reset();
  m_loaded = m_running = m_held = m_complete = false;
  m_frame = 0;
}

void VideoHolder::run() {
  // m_running stays set until reset(), so a repeated start() cannot set off a second chain of
  // frames.
  if (!m_started || !m_loaded || m_running) return;
  m_running = true;
  playSoon();
}

void VideoHolder::playSoon() {
  m_scope.delay(
      m_loop,
      [this] {
        if (!m_source) {
          complete();
          return;
        }
        // Counting back from now keeps time spent held from being caught up: resuming at loop time
        // 9000 with position 2000 puts zero at 7000, and at 25 frames per second the following
        // frame is due at 9040.
        m_videoZero = m_loop.getTimer() - position();
        showNext();
      },
      0);
}

void VideoHolder::showNext() {
  // Tested before decoding: at 25 frames per second a pause point of 1000 holds with frames 0 to
  // 24 shown and frame 25 still unread.
  if (m_pausePoint != kNoPause && position() >= m_pausePoint) {
    m_held = true;
    return;
  }
  if (!m_source->nextFrame(*m_picture->bitmapData())) {
    complete();
    return;
  }
  ++m_frame;
  scheduleNext();
}

void VideoHolder::scheduleNext() {
  // Each due time is counted from the video's zero, not from the previous frame, so rounding and
  // late turns do not add up. A late frame gets delay 0; none is skipped.
  const auto due = m_videoZero + static_cast<std::int64_t>(std::llround(
                                     double(m_frame) * 1000.0 / m_source->frameRate()));
  m_scope.delay(m_loop, [this] { showNext(); }, std::max<std::int64_t>(0, due - m_loop.getTimer()));
}

void VideoHolder::complete() {
  if (m_complete) return;
  m_complete = true;
  // Holds a reference through the dispatch, since a listener may release the last other one.
  const auto keep = weak_from_this().lock();
  Event event(MOVIE_COMPLETE);
  dispatchEvent(event);
}

}  // namespace platform
