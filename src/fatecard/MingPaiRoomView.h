#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace fatecard {

// The card-flipping room.
class MingPaiRoomView : public core::PlaceholderView {};

}  // namespace fatecard
