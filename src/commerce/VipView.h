#pragma once

#include "core/mvc/SubView.h"

namespace commerce {

// The VIP window.
class VipView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace commerce
