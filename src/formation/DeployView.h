#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace formation {

// The formation window.
class DeployView : public core::PlaceholderView {
 public:
  // Opens the formation window, at its skill tab when defautShowSkillTab is set.
  void show() override;

  // Read and reset to false by the next show.
  bool defautShowSkillTab = false;
  bool skillTabShown() const { return m_skillTab; }

 private:
  bool m_skillTab = false;
};

}  // namespace formation
