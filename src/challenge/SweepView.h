#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace challenge {

// A sweep window. It stands among the free windows, which open over the others, yet opening
// it closes every ordinary window, the mission chooser among them.
class SweepView : public core::PlaceholderView {
 public:
  void show() override;
};

}  // namespace challenge
