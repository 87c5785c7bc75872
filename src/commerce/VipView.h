#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace commerce {

// The VIP window: the symbol "MC" of the "Vip" movie.
class VipView : public core::PlaceholderView {
 public:
  static constexpr const char* ASSET = "Vip";

  VipView() : PlaceholderView(ASSET, "MC") {}
};

}  // namespace commerce
