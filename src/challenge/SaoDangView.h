#pragma once

#include "challenge/SweepView.h"

namespace challenge {

// The sweep window; the town's mission portal asks whether it is open.
class SaoDangView : public SweepView {};

}  // namespace challenge
