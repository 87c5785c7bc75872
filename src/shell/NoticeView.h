#pragma once

#include "core/mvc/SubView.h"

namespace shell {

// The notice banner across the top of the screen.
class NoticeView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace shell
