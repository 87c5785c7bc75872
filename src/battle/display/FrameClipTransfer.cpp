/*
 * Draws a clip's frames into bitmaps one step at a time. render() fixes the area and the range and
 * hooks step() to a timer or to the clip's own frame events; the step that reaches the last frame
 * calls complete(), which unhooks and dispatches COMPLETE. A new render() drops the run before it.
 */
#include "battle/display/FrameClipTransfer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Event.h"
#include "platform/core/Timer.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/MovieClip.h"
#include "platform/render/DrawToBitmap.h"

namespace battle {

FrameClipTransfer::FrameClipTransfer(platform::Loop& loop) : m_loop(loop) {}

FrameClipTransfer::FrameClipTransfer(platform::Loop& loop, platform::MovieClipPtr clip,
                                     std::optional<platform::Rectangle> rect, int start, int len)
    : m_loop(loop) {
  if (clip) render(std::move(clip), rect, start, len);
}

FrameClipTransfer::~FrameClipTransfer() = default;

void FrameClipTransfer::render(platform::MovieClipPtr clip, std::optional<platform::Rectangle> rect,
                               int start, int len, bool readWhenPlaying) {
  m_steps.clear();
  m_timer.reset();
  m_clip = std::move(clip);
  if (!m_clip) return;
  m_rect = rect ? *rect : m_clip->getBounds(m_clip.get());
  m_clip->gotoAndStop(start);
  // The clip clamps the frame, so a step always finds the frame it waits for.
  m_nextFrame = m_clip->currentFrame();
  // Start 3 with len 4 ends at frame 6; in a clip of 5 frames it ends at 5.
  m_endFrame =
      len == -1 ? m_clip->totalFrames() : std::min(m_nextFrame + len - 1, m_clip->totalFrames());
  m_result = {};
  m_complete = false;
  m_readWhenPlaying = readWhenPlaying;
  if (readWhenPlaying) {
    m_steps.listen(*m_clip, platform::Event::ENTER_FRAME, [this](platform::Event&) { step(); });
    return;
  }
  m_timer = std::make_unique<platform::Timer>(m_loop, 0, INT_MAX);
  m_steps.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { step(); });
  m_timer->start();
}

void FrameClipTransfer::step() {
  // On the timer, a step does nothing until the clip has reached the frame asked for.
  if (!m_readWhenPlaying && m_clip->currentFrame() < m_nextFrame) return;
  // Rounded up so that a part pixel at the edge still fits: a width of 30.2 gives 31.
  auto bitmap =
      std::make_shared<platform::BitmapData>(static_cast<int>(std::ceil(m_rect.width)),
                                             static_cast<int>(std::ceil(m_rect.height)), true, 0);
  platform::Matrix shift;
  // Brings the area's top-left corner to pixel (0, 0).
  shift.translate(-m_rect.x, -m_rect.y);
  platform::drawToBitmap(*bitmap, *m_clip, shift);
  m_result.push_back(bitmap);
  if (onRendered) onRendered(bitmap);
  if (m_clip->currentFrame() >= m_endFrame) {
    complete();
    return;
  }
  ++m_nextFrame;
  if (!m_readWhenPlaying) m_clip->nextFrame();
}

void FrameClipTransfer::complete() {
  // The run is closed before the event goes out, so a listener may start another render() without
  // having it cleared here.
  m_steps.clear();
  m_timer.reset();
  m_complete = true;
  platform::Event done(platform::Event::COMPLETE);
  dispatchEvent(done);
}

}  // namespace battle
