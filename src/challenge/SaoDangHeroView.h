#pragma once

#include "challenge/SweepView.h"

namespace challenge {

// The hero missions' sweep window; the mission chooser opens it.
class SaoDangHeroView : public SweepView {};

}  // namespace challenge
