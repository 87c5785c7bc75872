#include "commerce/VipView.h"

#include "core/mvc/window/View.h"

namespace core {

std::shared_ptr<commerce::VipView> View::vip() { return createObject<commerce::VipView>(); }

}  // namespace core
