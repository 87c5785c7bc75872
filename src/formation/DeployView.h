#pragma once

#include "core/mvc/SubView.h"
#include "platform/display/declarations.h"

namespace formation {

// The formation window.
class DeployView : public core::SubView {
 public:
  // Opens the formation window, at its skill tab when defautShowSkillTab is set.
  void show() override;
  void close() override;
  void clear() override {}

  // Read and reset to false by the next show.
  bool defautShowSkillTab = false;
  bool skillTabShown() const { return m_skillTab; }

 private:
  platform::SpritePtr m_content;
  bool m_skillTab = false;
};

}  // namespace formation
