#pragma once

#include "core/mvc/SubView.h"

namespace shell {

// The system menu.
class SystemView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace shell
