#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"
#include "role/EquipSlots.h"

namespace items {
class BoxGrid;
}
namespace scene {
class IFrameSprite;
}
namespace shell {
class MovieEffect;
}
namespace ui {
class Image;
class Menu;
}

namespace role {

class IRole;

// The older equipment window of the own character: attributes, head picture, the standing
// figure and the ten equipment slots, from which an item is taken off or dragged into the bag.
class RoleView : public core::SubView {
 public:
  // Each upgrade effect plays this many times.
  static constexpr int EFFECT_LOOPS = 2;

  // Set by the tutorial guide: the next slot refresh plays the upgrade effect on every slot.
  static bool bshowtipEffect;

  void show() override;
  void hide();
  void close() override;
  // Stops following the player detail reply.
  void clear() override;
  void updateEquips();
  void showTipEffect(int slot);
  // The second tab's action: the own pet window.
  void ShowRoleAttr();
  const std::shared_ptr<IRole>& layout() const { return m_layout; }
  const std::vector<std::unique_ptr<items::BoxGrid>>& grids() const { return m_grids; }
  const std::shared_ptr<shell::MovieEffect>& effect(int slot) const;
  const std::shared_ptr<ui::Menu>& menu() const { return m_menu; }

  // Sends a line of parts to the chat, which joins them with "_"; the slot menu's show entry
  // hands it the item's link. Unset, the entry does nothing.
  std::function<void(const std::vector<std::string>& parts)> showMsg;

 private:
  void render();
  void build();
  void updateRoleInfo();
  // A click on a slot holding an item lights it and opens the take-off and show menu.
  void openMenu(items::BoxGrid& grid);
  void onMenu(const std::string& label);

  std::shared_ptr<IRole> m_layout;
  std::shared_ptr<ui::Image> m_head;
  std::shared_ptr<scene::IFrameSprite> m_figure;
  std::vector<std::unique_ptr<items::BoxGrid>> m_grids;
  std::array<std::shared_ptr<shell::MovieEffect>, EquipSlots::SLOTS> m_effects;
  core::DataListener m_onPlayerDetail;
  core::DataListener m_equipRefresh;
  std::shared_ptr<ui::Menu> m_menu;
  // The slot whose menu is open; -1 for none.
  int m_menuSlot = -1;
  platform::ListenerScope m_menuListeners;
};

}  // namespace role
