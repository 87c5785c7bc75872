#pragma once

#include "ui/ClickItem.h"

namespace ui {

// A toggle with a round button; its first group name makes a radio group.
class RadioButton : public ClickItem {
 public:
  RadioButton();

 protected:
  void init() override;
};

}  // namespace ui
