#pragma once

#include "ui/ClickItem.h"

namespace ui {

// A toggle with a square box; its first group name makes a multi-value group.
class CheckBox : public ClickItem {
 public:
  CheckBox();

 protected:
  void init() override;
};

}  // namespace ui
