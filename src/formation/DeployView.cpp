#include "formation/DeployView.h"

namespace formation {

void DeployView::show() {
  m_skillTab = defautShowSkillTab;
  defautShowSkillTab = false;
  PlaceholderView::show();
}

}  // namespace formation
