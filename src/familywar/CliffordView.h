#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace familywar {

// The family prayer wheel, the symbol "win" of the "Clifford" movie. It needs the own family's
// record, and asks for its detail when the model has none.
class CliffordView : public core::PlaceholderView {
 public:
  static constexpr const char* ASSET = "Clifford";

  CliffordView() : PlaceholderView(ASSET, "win") {}
  void show() override;
};

}  // namespace familywar
