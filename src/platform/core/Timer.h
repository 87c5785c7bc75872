#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"

namespace platform {

// An interval timer on a Loop. Each tick raises TIMER; after repeatCount ticks (0: for
// ever) it stops and raises TIMER_COMPLETE. Listeners run inside the fault guard.
class Timer : public EventDispatcher {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";

  Timer(Loop& loop, std::int64_t delayMs, int repeatCount = 0);
  ~Timer() override;

  void start();
  void stop();
  // Stops and sets the count back to 0.
  void reset();

  bool running() const { return m_pending != 0; }
  int currentCount() const { return m_count; }
  std::int64_t delay() const { return m_delay; }
  // A running timer starts counting the new delay from now. At least 1 ms.
  void setDelay(std::int64_t delayMs);
  int repeatCount() const { return m_repeatCount; }
  void setRepeatCount(int count) { m_repeatCount = count; }

 private:
  void schedule();
  void tick();

  Loop& m_loop;
  std::int64_t m_delay;
  int m_repeatCount;
  int m_count = 0;
  TimeoutId m_pending = 0;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace platform
