#include "crafting/EquipView.h"

#include "core/mvc/window/View.h"

namespace core {

std::shared_ptr<crafting::EquipView> View::equip() { return createObject<crafting::EquipView>(); }

}  // namespace core
