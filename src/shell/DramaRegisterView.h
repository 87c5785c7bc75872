#pragma once

#include "core/mvc/SubView.h"

namespace shell {

// The story panel after character creation.
class DramaRegisterView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace shell
