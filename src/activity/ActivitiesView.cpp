#include "activity/ActivitiesView.h"

#include "core/mvc/window/View.h"
#include "formation/dantiao/DanTiaoView.h"
#include "hud/FunctionType.h"

namespace activity {

void ActivitiesView::openActivity(const std::string& type, bool) { m_buttons.insert(type); }

void ActivitiesView::removeActivity(const std::string& type) {
  m_buttons.erase(type);
  m_lit.erase(type);
}

void ActivitiesView::visibleBtnEffect(const std::string& type, const std::string&, bool on) {
  if (on) {
    m_lit.insert(type);
  } else {
    m_lit.erase(type);
  }
}

void ActivitiesView::onStartActivity(const std::string& type) {
  visibleBtnEffect(type, "", false);
  if (type == hud::FunctionType::DanTiao) _view->dantiao()->switchSelf();
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::ActivitiesView> View::activities() {
  return createObject<activity::ActivitiesView>();
}

}  // namespace core
