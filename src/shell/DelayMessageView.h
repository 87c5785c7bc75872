#pragma once

#include "core/mvc/SubView.h"

namespace shell {

// The corner messages waiting as buttons in the HUD.
class DelayMessageView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace shell
