#pragma once

#include <cstdint>

#include "core/mvc/window/PlaceholderView.h"

namespace familywar {

// The incense offering window; the scene views run its update after every incense counters
// push.
class FamilyIncenseView : public core::PlaceholderView {
 public:
  // Takes the player's incense counters as the window shows them.
  void update();

  std::int64_t shownUsed = 0;
  std::int64_t shownBuyLeft = 0;
  std::int64_t shownBuyPrice = -1;
};

}  // namespace familywar
