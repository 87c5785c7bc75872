/*
 * Overrides three SubView calls with empty bodies, so they change nothing.
 */
#pragma once

#include "core/mvc/SubView.h"

namespace shell {

// Character creation.
class RegisterView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace shell
