#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace crafting {

// The forge window's tabs, by the state it opens on.
class Equip {
 public:
  static constexpr int STATE_UPLEVEL = 1;
};

// The forge window.
class EquipView : public core::PlaceholderView {
 public:
  // The tab the next opening shows.
  int currState = 0;
};

}  // namespace crafting
