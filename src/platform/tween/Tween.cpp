/*
 * Drives a value from the loop's frame event: each pulse works out the elapsed share, eases it and
 * passes the result to the setter, until the last pulse unsubscribes and reports the finish.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/core/Loop.h"

namespace platform {

Tween::Tween(Loop& loop, Setter setter, Easing easing, double begin, double finish, double duration,
             Unit unit)
    : m_loop(loop),
      m_setter(std::move(setter)),
      m_easing(easing != nullptr ? easing : &easing::none),
      m_begin(begin),
      m_finish(finish),
      m_duration(duration),
      m_unit(unit),
      m_startedAt(loop.getTimer()) {
  set(begin);
  m_pulse.listen(loop.frameEvents(), Event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

Tween::~Tween() { *m_alive = false; }

void Tween::stop() { m_pulse.clear(); }

void Tween::onFrame() {
  const double elapsed = m_unit == Unit::Frames
                             ? static_cast<double>(++m_frames)
                             : static_cast<double>(m_loop.getTimer() - m_startedAt);
  // With a duration of 4 frames, pulses 1 to 3 ease 0.25, 0.5 and 0.75 and pulse 4 finishes. A
  // zero duration finishes on the first pulse and never reaches the division.
  if (elapsed < m_duration) {
    set(m_begin + (m_finish - m_begin) * m_easing(elapsed / m_duration));
    return;
  }
  auto alive = m_alive;  // the setter or a listener may destroy this tween
  stop();
  set(m_finish);
  if (!*alive) return;
  Event done(MOTION_FINISH);
  dispatchEvent(done);
}

void Tween::set(double value) {
  m_position = value;
  if (m_setter) m_setter(value);
}

}  // namespace platform
