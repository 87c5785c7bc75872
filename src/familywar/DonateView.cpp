#include "familywar/DonateView.h"

#include "core/mvc/window/View.h"

namespace core {

std::shared_ptr<familywar::DonateView> View::donate() {
  return createObject<familywar::DonateView>();
}

}  // namespace core
