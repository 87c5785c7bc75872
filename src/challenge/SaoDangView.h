#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace challenge {

// The sweep window; the town's mission portal asks whether it is open.
class SaoDangView : public core::PlaceholderView {};

}  // namespace challenge
