#include "formation/DeployView.h"
#include "core/mvc/View.h"

#include "core/structure/PopUp.h"
#include "platform/display/Sprite.h"

namespace formation {

void DeployView::show() {
  m_skillTab = defautShowSkillTab;
  defautShowSkillTab = false;
  if (inStage()) return;
  if (!m_content) m_content = std::make_shared<platform::Sprite>();
  _popupLayer->addView(self(), m_content);
}

void DeployView::close() { _popupLayer->closeView(*this); }

}  // namespace formation

namespace core {

std::shared_ptr<formation::DeployView> View::deploy() {
  return createObject<formation::DeployView>();
}

}  // namespace core
