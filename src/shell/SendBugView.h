#pragma once

#include "core/mvc/SubView.h"

namespace shell {

// The customer-service window.
class SendBugView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace shell
