/*
 * Runs delays, frame pulses and I/O completions on one asio context. Delays wait in a map ordered
 * by due time and sequence number, with a second map from id to key for cancelling; fireDue merges
 * that queue with the computed frame times. With the real clock a single asio timer is armed for
 * the earliest due time and calls fireDue; with the manual clock advance() calls it instead.
 */
#include "platform/core/Loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

namespace platform {

namespace {
// How long runUntil waits for a completion before it looks at its condition again.
constexpr std::chrono::milliseconds kRecheck{5};
}  // namespace

// The context is declared first because the other two are built from it and must be destroyed
// before it.
struct Loop::Io {
  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> work{asio::make_work_guard(context)};
  asio::steady_timer wake{context};
};

Loop::Loop(Clock clock)
    : m_clock(clock),
      m_asio(std::make_unique<Io>()),
      m_start(std::chrono::steady_clock::now()),
      m_wallClock(std::make_unique<WallClock>()) {
  m_frameEvents.containFaults("frame");
}

Loop::~Loop() = default;

asio::io_context& Loop::io() { return m_asio->context; }

std::int64_t Loop::getTimer() const {
  if (m_clock == Clock::Manual) return m_manualNow;
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now() - m_start).count();
}

TimeoutId Loop::setTimeout(std::function<void()> fn, std::int64_t delayMs) {
  if (delayMs < 0) delayMs = 0;
  TimeoutId id = m_nextId++;
  // Skips 0 if the counter wraps, so 0 is never handed out as an id.
  if (id == 0) id = m_nextId++;
  const Key key{getTimer() + delayMs, m_seq++};
  m_queue.emplace(key, std::make_pair(id, std::move(fn)));
  m_keyOf.emplace(id, key);
  armWake();
  return id;
}

bool Loop::clearTimeout(TimeoutId id) {
  auto it = m_keyOf.find(id);
  if (it == m_keyOf.end()) return false;
  m_queue.erase(it->second);
  m_keyOf.erase(it);
  return true;
}

void Loop::setFrameRate(double fps) {
  // Written as a negation so that NaN is refused along with zero and negative rates.
  if (!(fps > 0)) return;
  m_frameRate = fps;
  m_frameEpoch = getTimer();
  m_framesAtRate = 0;
  armWake();
}

std::int64_t Loop::nextFrameDue() const {
  // Computed from the frame index so that fractional periods never drift.
  const double at = static_cast<double>(m_framesAtRate + 1) * 1000.0 / m_frameRate;
  // At 30 fps the frames fall due 34, 67 and 100 ms after the epoch. The small subtraction keeps a
  // rounding error just above a whole number from adding a millisecond.
  return m_frameEpoch + static_cast<std::int64_t>(std::ceil(at - 1e-9));
}

void Loop::post(std::function<void()> fn, FaultSource source) {
  asio::post(m_asio->context, [fn = std::move(fn), source] { FaultGuard::run(source, fn); });
}

void Loop::fireDue(std::int64_t until) {
  // Keeps armWake idle while callbacks schedule delays; the wake handler arms the timer once after
  // the batch.
  m_firing = true;
  for (;;) {
    const std::int64_t frameDue = nextFrameDue();
    const bool timeoutFirst = !m_queue.empty() && m_queue.begin()->first.due <= frameDue;
    const std::int64_t due = timeoutFirst ? m_queue.begin()->first.due : frameDue;
    if (due > until) break;
    // Callbacks see their own due time: a 20 ms delay set by one due at 100 falls due at 120, and
    // still fires in this pass if until allows.
    if (m_clock == Clock::Manual) m_manualNow = due;
    if (timeoutFirst) {
      // Taken out of both maps before it runs, so the callback can change the queue freely and
      // clearTimeout on its own id returns false.
      auto node = m_queue.extract(m_queue.begin());
      m_keyOf.erase(node.mapped().first);
      FaultGuard::run("delay", node.mapped().second);
    } else {
      ++m_framesAtRate;
      ++m_frameCount;
      Event frame(Event::ENTER_FRAME);
      m_frameEvents.dispatchEvent(frame);
      // A real loop that fell behind drops the frames it missed instead of racing them.
      if (m_clock == Clock::Real && nextFrameDue() <= until) {
        // If the frame due at 34 runs when until is 500, the count restarts from 500 and the next
        // frame is due at 534.
        m_frameEpoch = until;
        m_framesAtRate = 0;
      }
    }
  }
  m_firing = false;
}

void Loop::armWake() {
  if (m_clock != Clock::Real || m_firing) return;
  std::int64_t due = nextFrameDue();
  if (!m_queue.empty() && m_queue.begin()->first.due < due) due = m_queue.begin()->first.due;
  // A new expiry cancels the earlier wait, whose handler then gets an error and returns without
  // firing or rearming.
  m_asio->wake.expires_at(m_start + std::chrono::milliseconds(due));
  m_asio->wake.async_wait([this](const std::error_code& ec) {
    if (ec) return;
    fireDue(getTimer());
    armWake();
  });
}

int Loop::run() {
  // A context stopped by an earlier quit() would otherwise make run() return at once.
  m_asio->context.restart();
  armWake();
  m_asio->context.run();
  return m_exitCode;
}

void Loop::quit(int exitCode) {
  m_exitCode = exitCode;
  m_asio->wake.cancel();
  m_asio->context.stop();
}

void Loop::advance(std::int64_t ms) {
  poll();
  const std::int64_t until = getTimer() + (ms > 0 ? ms : 0);
  fireDue(until);
  // Covers the time after the last callback: advance(50) from 0 at 30 fps fires the frame at 34,
  // then leaves the clock at 50.
  if (m_clock == Clock::Manual) m_manualNow = until;
}

std::size_t Loop::poll() {
  if (m_asio->context.stopped()) m_asio->context.restart();
  return m_asio->context.poll();
}

bool Loop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  if (m_asio->context.stopped()) m_asio->context.restart();
  // The condition is tested before the deadline, so one that already holds succeeds even with a
  // zero timeout.
  while (!done()) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    const std::chrono::steady_clock::duration left = deadline - now;
    m_asio->context.run_one_for(std::min<std::chrono::steady_clock::duration>(left, kRecheck));
  }
  return true;
}

void Loop::setWallClock(std::unique_ptr<WallClock> clock) {
  // A null clock is ignored, since wallClock() dereferences the pointer unchecked.
  if (clock) m_wallClock = std::move(clock);
}

}  // namespace platform
