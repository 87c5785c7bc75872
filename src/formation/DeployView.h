#pragma once

#include "core/mvc/SubView.h"

namespace formation {

// The formation window.
class DeployView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace formation
