#include "formation/DeployView.h"

#include "core/mvc/window/View.h"

namespace formation {

void DeployView::show() {
  m_skillTab = defautShowSkillTab;
  defautShowSkillTab = false;
  PlaceholderView::show();
}

}  // namespace formation

namespace core {

std::shared_ptr<formation::DeployView> View::deploy() {
  return createObject<formation::DeployView>();
}

}  // namespace core
