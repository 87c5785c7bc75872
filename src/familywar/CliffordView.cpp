#include "familywar/CliffordView.h"

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "family/Family.h"

namespace familywar {

void CliffordView::show() {
  PlaceholderView::show();
  if (family::Family::hasFamily() && !family::Family::SelfFamily()) {
    family::Family::Detail(_data->player()->roleInfo.familyid);
  }
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::CliffordView> View::clifford() {
  return createObject<familywar::CliffordView>();
}

}  // namespace core
