#include "escort/TakeBibleRoadView.h"

#include "core/mvc/window/View.h"
#include "shell/alert/AlertView.h"

namespace escort {

void TakeBibleRoadView::rewardTip(const std::string& text) {
  m_rewardTip = text;
  _view->alert()->confirm(text);
}

}  // namespace escort

namespace core {

std::shared_ptr<escort::TakeBibleRoadView> View::takeBibleRoad() {
  return createObject<escort::TakeBibleRoadView>();
}

}  // namespace core
