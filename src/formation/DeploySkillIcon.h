#pragma once

#include "formation/DeployIconBase.h"

namespace formation {

// A skill of the formation window's list (symbol "DeploySkillIcon"), also the skill drag
// picture. It never lights; a locked skill is greyed as a whole, and a skill in use shows
// the in-use mark.
class DeploySkillIcon : public DeployIconBase {
 public:
  // The window centres the skill drag picture by this size, whatever the symbol measures.
  static constexpr double SIZE = 67;

  DeploySkillIcon();

  const platform::DisplayObjectPtr& go() const { return _go; }
  void setLock(bool value) override;
  // Shows the in-use mark.
  void setTake(bool value) override;
  double width() const { return SIZE; }
  double height() const { return SIZE; }
  void clear() override;

 protected:
  void configBaseUI() override;
  void dispose(ui::Image& picture) const override;

 private:
  platform::DisplayObjectPtr _mcUsed;
};

}  // namespace formation
