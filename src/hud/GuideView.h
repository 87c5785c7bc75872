#pragma once

#include "core/mvc/window/SubView.h"

namespace hud {

// The tutorial guide as the bag calls it. It parks no arrows yet, so its calls show and
// remove nothing.
class GuideView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}

  // Shows the parked arrows that point at bag slots.
  void showDelayTipWithItem() {}
  // Retries the parked arrows that wait for no window.
  void showDelayTipWithOutView() {}
  // Shows the parked arrows whose target window is that view.
  void showDelayTip(const core::SubView&) {}
  // Removes the arrow that points at that NPC.
  void closeNpcTip(int) {}
  // Removes the arrows that point at items of that table id.
  void closeItemTip(int) {}
  // Shows what the pending tips ask for.
  void triggerTip() {}
  // Removes the tip of that guide id.
  void delTip(int) {}
};

}  // namespace hud
