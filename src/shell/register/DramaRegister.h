#pragma once

#include "platform/display/declarations.h"
#include "shell/register/IDramaRegister.h"
#include "shell/story/StoryPane.h"

namespace shell {

// The story panel layout: the story clip "MC" of the "DramaRegister" asset movie; the role's
// figure goes into its container `_mcRole`, in place of the placeholder there.
class DramaRegister : public StoryPane, public IDramaRegister {
 public:
  DramaRegister();
  ~DramaRegister() override;

  void setRoleIcon(const platform::DisplayObjectPtr& figure) override;
  void clear() override;

  const platform::DisplayObjectContainerPtr& roleHolder() const { return m_role; }

 private:
  platform::DisplayObjectContainerPtr m_role;
  platform::DisplayObjectPtr m_figure;
};

}  // namespace shell
