#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace familywar {

// The family donation window, opened from the own family window.
class DonateView : public core::PlaceholderView {};

}  // namespace familywar
