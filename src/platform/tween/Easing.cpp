/*
 * Easing curves as stateless functions.
 */
#include "platform/tween/Easing.h"

namespace platform::easing {

namespace {

constexpr double kBackOvershoot = 1.70158;

}  // namespace

double none(double progress) { return progress; }

double strongIn(double progress) { return progress * progress * progress * progress * progress; }

double backOut(double progress) {
  // Progress 0 gives t = -1 and 1 * (-2.70158 + 1.70158) + 1 = 0; progress 1 gives t = 0 and 1.
  const double t = progress - 1;
  return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

}  // namespace platform::easing
