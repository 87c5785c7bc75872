#pragma once

#include "core/mvc/SubView.h"

namespace shell {

// The settings window.
class SettingView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace shell
