#pragma once

#include "core/mvc/SubView.h"

namespace shell {

// The pop-up notice: a centred notice with icon, title and content.
class Tip2View : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace shell
