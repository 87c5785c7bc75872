#pragma once

#include "core/mvc/SubView.h"

namespace items {

// The bag window.
class PackageView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace items
