#pragma once

#include "commerce/FrameOnlyView.h"

namespace commerce {

// The VIP window; so far its frame only: the symbol "MC" of the "Vip" movie.
class VipView : public FrameOnlyView {
 public:
  static constexpr const char* ASSET = "Vip";

  VipView() : FrameOnlyView(ASSET, "MC") {}
};

}  // namespace commerce
