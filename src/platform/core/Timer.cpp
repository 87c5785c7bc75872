/*
 * Runs an interval as a chain of one-shot loop timeouts, each tick scheduling the next. A nonzero
 * m_pending is the running state, so tick clears it first and start does nothing while it is set.
 */
#include "platform/core/Timer.h"

#include <algorithm>

#include "platform/core/Loop.h"

namespace platform {

Timer::Timer(Loop& loop, std::int64_t delayMs, int repeatCount)
    : m_loop(loop), m_delay(std::max<std::int64_t>(1, delayMs)), m_repeatCount(repeatCount) {
  containFaults("timer");
}

Timer::~Timer() {
  *m_alive = false;
  stop();
}

void Timer::start() {
  if (!running()) schedule();
}

void Timer::stop() {
  if (m_pending != 0) m_loop.clearTimeout(m_pending);
  m_pending = 0;
}

void Timer::reset() {
  stop();
  m_count = 0;
}

void Timer::setDelay(std::int64_t delayMs) {
  m_delay = std::max<std::int64_t>(1, delayMs);
  if (running()) {
    stop();
    schedule();
  }
}

void Timer::schedule() { m_pending = m_loop.setTimeout([this] { tick(); }, m_delay); }

void Timer::tick() {
  m_pending = 0;
  ++m_count;
  const bool last = m_repeatCount > 0 && m_count >= m_repeatCount;
  // The next timeout is set before listeners run, so a stop() or setDelay() made in a listener
  // acts on it.
  if (!last) schedule();
  auto alive = m_alive;  // a listener may destroy this timer
  Event tickEvent(TIMER);
  dispatchEvent(tickEvent);
  if (!*alive || !last) return;
  Event done(TIMER_COMPLETE);
  dispatchEvent(done);
}

}  // namespace platform
