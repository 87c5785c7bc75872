#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/tween/Easing.h"

namespace platform {

// Moves one numeric property from a start to an end value, setting it through a setter on
// each frame pulse of the loop. The duration counts frame pulses (Frames) or milliseconds of
// the loop's clock (Milliseconds). It starts when made, setting the start value at once; the
// pulse on which the duration is used up sets the end value exactly, stops the tween and
// raises MOTION_FINISH (a listener may destroy the tween).
class Tween : public EventDispatcher {
 public:
  static constexpr const char* MOTION_FINISH = "motionFinish";
  enum class Unit { Frames, Milliseconds };
  using Setter = std::function<void(double)>;

  Tween(Loop& loop, Setter setter, Easing easing, double begin, double finish, double duration,
        Unit unit = Unit::Frames);
  ~Tween() override;

  // Leaves the property where it is and raises nothing.
  void stop();
  bool isPlaying() const { return !m_pulse.empty(); }
  // The value last set.
  double position() const { return m_position; }
  double begin() const { return m_begin; }
  double finish() const { return m_finish; }

 private:
  void onFrame();
  void set(double value);

  Loop& m_loop;
  Setter m_setter;
  Easing m_easing;
  double m_begin;
  double m_finish;
  double m_duration;
  Unit m_unit;
  double m_position = 0;
  std::int64_t m_frames = 0;     // pulses since the start (Frames)
  std::int64_t m_startedAt = 0;  // loop time of the start (Milliseconds)
  ListenerScope m_pulse;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace platform
