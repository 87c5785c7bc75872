#pragma once

namespace platform {

// An easing maps the elapsed share of a tween (0 to 1) to the share of its change that is
// reached at that point; it starts at 0 and ends at 1 but may leave that range between.
using Easing = double (*)(double progress);

namespace easing {

// Even motion, the default of a tween.
double none(double progress);
// Strong (quintic) ease-in: slow start, fast end.
double strongIn(double progress);
// Back ease-out: passes the end by the overshoot 1.70158 and settles back onto it.
double backOut(double progress);

}  // namespace easing

}  // namespace platform
