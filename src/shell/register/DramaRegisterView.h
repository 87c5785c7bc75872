#pragma once

#include "platform/display/declarations.h"
#include "shell/register/DramaRegister.h"
#include "shell/story/StoryView.h"

namespace shell {

// The story panel after character creation: plays the story with the new role's figure and,
// at its end, continues the login that the creation interrupted.
class DramaRegisterView : public StoryView<DramaRegister> {
 public:
  DramaRegisterView();

  // Shown in the story once the panel is open, also when handed over before that.
  void setRoleIcon(const platform::DisplayObjectPtr& figure);
  void clear() override;

 protected:
  void finish() override;
  void opened(DramaRegister& layout) override;

 private:
  platform::DisplayObjectPtr m_figure;
};

}  // namespace shell
