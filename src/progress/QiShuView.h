#pragma once

#include "core/mvc/SubView.h"

namespace progress {

// The research window.
class QiShuView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace progress
