#pragma once

#include "formation/IconBase.h"

namespace formation {

// The skill icon of a formation slot (symbol "SkillGrid"): the picture sits in the symbol's
// frame `_icon`.
class SkillIcon : public IconBase {
 public:
  SkillIcon();

  void clear() override;

 protected:
  void configBaseUI() override;
  // The new picture replaces the held one at the frame's origin; the old one is kept whole.
  void replacePicture() override;

 private:
  platform::DisplayObjectContainerPtr _mcIcon;
};

}  // namespace formation
