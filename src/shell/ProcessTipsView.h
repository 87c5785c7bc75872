#pragma once

#include "core/mvc/SubView.h"

namespace shell {

// The progress prompts raised by level, reputation and action-point changes.
class ProcessTipsView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace shell
