#pragma once

#include "ui/CustomComponent.h"

namespace ui {

// The base of the skinned controls: a TAVOSkin unless the control chooses another.
class BaseComponent : public CustomComponent {
 protected:
  void init() override;
};

}  // namespace ui
