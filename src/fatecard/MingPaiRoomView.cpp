/*
 * Defines the View accessor that gets the card-flipping room view through createObject.
 */
#include "fatecard/MingPaiRoomView.h"

#include "core/mvc/window/View.h"

namespace core {

std::shared_ptr<fatecard::MingPaiRoomView> View::mingpairoom() {
  return createObject<fatecard::MingPaiRoomView>();
}

}  // namespace core
