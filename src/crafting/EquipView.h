#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace crafting {

// The forge window.
class EquipView : public core::PlaceholderView {};

}  // namespace crafting
