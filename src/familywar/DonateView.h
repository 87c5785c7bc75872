#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace familywar {

// The family donation window, opened from the own family window: the symbol "Win" of the
// "Donate" movie.
class DonateView : public core::PlaceholderView {
 public:
  static constexpr const char* ASSET = "Donate";

  DonateView() : PlaceholderView(ASSET, "Win") {}
};

}  // namespace familywar
