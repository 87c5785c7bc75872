#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/core/EventDispatcher.h"
#include "platform/core/FaultGuard.h"
#include "platform/core/WallClock.h"
#include "platform/core/declarations.h"

namespace asio {
class io_context;
}

namespace platform {

// The one thread's event loop: the monotonic millisecond clock, one-shot delays, the
// frame pulse and the delivery of I/O completions. Everything time-based reads this clock.
//
// With the manual clock (tests) time moves only through advance(), which fires what falls
// due in time order. Callbacks due at the same millisecond run in the order they were
// scheduled, and before that millisecond's frame pulse.
//
// Every callback it runs (delays, posted work, each frame listener) runs inside the fault
// guard: a callback that raises is logged with its source and the loop goes on.
class Loop {
 public:
  enum class Clock { Real, Manual };

  explicit Loop(Clock clock = Clock::Real);
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  Clock clock() const { return m_clock; }
  // Milliseconds since the loop was made; never jumps with the device's time.
  std::int64_t getTimer() const;

  // --- One-shot delays
  TimeoutId setTimeout(std::function<void()> fn, std::int64_t delayMs);
  // Returns false when the id is unknown or already fired.
  bool clearTimeout(TimeoutId id);
  std::size_t pendingTimeouts() const { return m_queue.size(); }
  // Expires when the loop goes, for holders that clear delays later (ListenerScope).
  std::weak_ptr<const void> lifetime() const { return m_lifetime; }

  // --- Frame pulse: dispatches Event::ENTER_FRAME on frameEvents() at the frame rate.
  void setFrameRate(double fps);
  double frameRate() const { return m_frameRate; }
  EventDispatcher& frameEvents() { return m_frameEvents; }
  std::uint64_t frameCount() const { return m_frameCount; }

  // --- I/O
  asio::io_context& io();
  // Runs fn on the loop thread; callable from any thread. A fault in fn is logged under
  // source.
  void post(std::function<void()> fn, FaultSource source = "posted work");

  // --- Running with the real clock
  // Runs until quit(); returns the exit code given to quit().
  int run();
  void quit(int exitCode = 0);

  // --- Manual clock
  // Delivers ready I/O completions, then moves time forward by ms, firing what falls due.
  void advance(std::int64_t ms);
  // Delivers the I/O completions that are ready, without moving time.
  std::size_t poll();
  // Waits (in real time, at most timeout) for I/O completions until done() holds. done() is
  // checked after each completion and at least every few milliseconds, so a condition that
  // another thread changes is seen without an I/O event of this loop.
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

  // --- Wall clock (dates)
  const WallClock& wallClock() const { return *m_wallClock; }
  void setWallClock(std::unique_ptr<WallClock> clock);

 private:
  struct Key {
    std::int64_t due;
    std::uint64_t seq;
    bool operator<(const Key& o) const { return due != o.due ? due < o.due : seq < o.seq; }
  };

  std::int64_t nextFrameDue() const;
  // Fires, in time order, everything due at or before `until`.
  void fireDue(std::int64_t until);
  void armWake();

  // The io_context, the guard that keeps it running while idle, and the timer that wakes it for
  // the next due callback; kept out of this header so its includers need not parse asio.
  struct Io;

  Clock m_clock;
  std::unique_ptr<Io> m_asio;
  std::chrono::steady_clock::time_point m_start;
  std::int64_t m_manualNow = 0;
  bool m_firing = false;

  std::map<Key, std::pair<TimeoutId, std::function<void()>>> m_queue;
  std::unordered_map<TimeoutId, Key> m_keyOf;
  std::uint64_t m_seq = 0;
  TimeoutId m_nextId = 1;

  double m_frameRate = 30.0;
  std::int64_t m_frameEpoch = 0;  // time of frame 0 at the current rate
  std::uint64_t m_framesAtRate = 0;
  std::uint64_t m_frameCount = 0;
  EventDispatcher m_frameEvents;

  int m_exitCode = 0;
  std::unique_ptr<WallClock> m_wallClock;
  // Last, so that it has expired while the queued callbacks are destroyed.
  std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
};

}  // namespace platform
