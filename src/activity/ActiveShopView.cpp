#include "activity/ActiveShopView.h"

#include "core/mvc/window/View.h"

namespace core {

std::shared_ptr<activity::ActiveShopView> View::activeshop() {
  return createObject<activity::ActiveShopView>();
}

}  // namespace core
