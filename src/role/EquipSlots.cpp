#include "role/EquipSlots.h"

#include "items/BoxGrid.h"
#include "launcher/URI.h"
#include "platform/display/Sprite.h"
#include "role/RoleViewLang.h"
#include "shell/tip/ITip.h"

namespace role {

namespace {

constexpr int kSlots = 10;

// The slot names that the equipment grids show while empty, in slot order.
std::string (*const kSlotNames[kSlots])() = {
    RoleViewLang::WuQi,      RoleViewLang::YiFu,   RoleViewLang::JieZhi, RoleViewLang::MaoZi,
    RoleViewLang::XieZi,     RoleViewLang::GuaShi, RoleViewLang::PiFeng, RoleViewLang::HuWan,
    RoleViewLang::XiangLian, RoleViewLang::YaoDai,
};

}  // namespace

std::unique_ptr<items::BoxGrid> EquipSlots::make(int slot, std::shared_ptr<items::IBox> box,
                                                 shell::ITip& tip) {
  auto grid = std::make_unique<items::BoxGrid>(items::BoxGrid::ROLE_START_INDEX + slot,
                                               items::BoxGrid::TypeRole, std::move(box));
  grid->onClick = [&tip](items::BoxGrid& tapped) {
    if (!tapped.item()) return;
    tapped.updateItemTip();
    tip.clickToOpen(platform::DisplayObjectPtr(tapped.itemTip()));
  };
  if (slot >= 0 && slot < kSlots) grid->defaultTips = kSlotNames[slot]();
  return grid;
}

std::string EquipSlots::rolePicture(const std::string& sign) {
  return launcher::URI::roleIconUrl() + sign + launcher::URI::MOVIE_SUFFIX;
}

}  // namespace role
