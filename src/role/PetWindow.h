#pragma once

#include "core/mvc/window/SubView.h"

namespace role {

// Base of the own and the other player's pet windows: the layout needs the character panel's
// movie (its icons and growth-point dialogs) and the pet window's own, so both are loaded,
// with the pet window's loading text, before the window renders.
class PetWindow : public core::SubView {
 public:
  // Opens the window, or refreshes it in place when open.
  void show() override;
  // Takes the window off the pop-up layer.
  void close() override;

 protected:
  virtual void render() = 0;
};

}  // namespace role
