#pragma once

#include "formation/dantiao/IconBase.h"

namespace formation::dantiao {

// A formation skill's icon of the line-up window (symbol "SkillIcon"): a translucent red
// disc over it marks a skill that stands in a slot.
class SkillIcon : public IconBase {
 public:
  SkillIcon();

  void setTake(bool on);
  bool take() const;
  void clear() override;

 protected:
  void configBaseUI() override;

 private:
  platform::ShapePtr _masker;
};

}  // namespace formation::dantiao
