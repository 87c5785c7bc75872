#include "home/FarmView.h"

#include "core/mvc/window/View.h"

namespace home {

void FarmView::requestEnterFarm(const std::string& guid) {
  m_ownerGuid = guid;
  show();
}

}  // namespace home

namespace core {

std::shared_ptr<home::FarmView> View::farm() { return createObject<home::FarmView>(); }

}  // namespace core
