#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace familywar {

// The family prayer wheel. It needs the own family's record, and asks for its detail when the
// model has none.
class CliffordView : public core::PlaceholderView {
 public:
  void show() override;
};

}  // namespace familywar
