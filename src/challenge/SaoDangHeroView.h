#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace challenge {

// The hero missions' sweep window; the mission chooser opens it.
class SaoDangHeroView : public core::PlaceholderView {};

}  // namespace challenge
