#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace activity {

// The active-value exchange shop: while it is open a double tap in the bag sells. It sells
// to the shop it names.
class ActiveShopView : public core::PlaceholderView {
 public:
  int npcId = 0;
  int shopId = 0;
};

}  // namespace activity
