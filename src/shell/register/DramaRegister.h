#pragma once

#include <functional>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "shell/register/IDramaRegister.h"

namespace shell {

// The story panel layout: the clip "MC" of the "DramaRegister" asset movie, which plays the
// story from frame 2 and tells its end with the event "finish"; the role's figure goes into
// its container `_mcRole`, in place of the placeholder there.
class DramaRegister : public core::BaseSpritePane, public IDramaRegister {
 public:
  static constexpr const char* FINISH = "finish";

  DramaRegister();
  ~DramaRegister() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnFinish(std::function<void()> callback) override { m_onFinish = std::move(callback); }
  void setRoleIcon(const platform::DisplayObjectPtr& figure) override;
  void clear() override;

  const platform::MovieClipPtr& clip() const { return m_clip; }
  const platform::DisplayObjectContainerPtr& roleHolder() const { return m_role; }

 protected:
  void configBaseUI() override;

 private:
  platform::MovieClipPtr m_clip;
  platform::DisplayObjectContainerPtr m_role;
  platform::DisplayObjectPtr m_figure;
  std::function<void()> m_onFinish;
  platform::ListenerScope m_finishListener;
  mutable platform::DisplayObjectContainerPtr m_content;
};

}  // namespace shell
