#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"
#include "crafting/EquipEntry.h"

namespace crafting {

class Equip;
class Strengthen;
class LingPoPane;
class UpLevel;

// The forge window: opens on the tab used last, fills the tabs from the forge's queries, sends
// the strengthen and upgrade requests with their checks, runs the strengthen cool-down each
// second and reacts to the forge's results. The layout and the strengthen and upgrade panes
// exist while the window is open.
class EquipView : public core::SubView {
 public:
  static constexpr const char* ASSET = "Equip";
  static constexpr int EQUIP_MAKER_REQUEST_STRENGTHEN_EQUIP = 0;
  static constexpr int EQUIP_MAKER_REQUEST_MAKE_EQUIP = 1;
  static constexpr int EQUIP_MAKER_REQUEST_LEVELUP_EQUIP = 2;
  static constexpr int EQUIP_MAKER_REQUEST_MAKE_VIPEQUIP = 4;
  // The player level from which the upgrade tab shows.
  static constexpr int UPLEVEL_PLAYER_LEVEL = 20;
  static constexpr int VIP_UPGRADE_LEVEL = 4;

  EquipView();
  ~EquipView() override;

  // Opens the window on currState, or switches the open window to it.
  void show() override;
  void close() override;
  // Releases the layout, the strengthen and upgrade panes and the listeners.
  void clear() override;
  // Refills the current tab while the window is open.
  void update();
  void lingPoVisible(bool on);

  // The tab the next show opens.
  int currState = 0;
  // The equipment the upgrade tab selects at its next filling; used once.
  std::string defaultSelectUpLevelEqu = "ffffffffffffffff";

  const std::shared_ptr<Equip>& layout() const { return m_layout; }
  const std::shared_ptr<Strengthen>& strengthenPane() const { return m_strengthen; }
  const std::shared_ptr<UpLevel>& upLevelPane() const { return m_upLevel; }
  // Kept for the run once made, over every later forge window.
  const std::shared_ptr<LingPoPane>& lingPoPane() const { return m_lingPo; }

  // --- What the panes' buttons do
  void onStrengthen(const StrengthenEntry& entry);
  void onCoolTime(const StrengthenEntry& entry);
  void onUpgrade(const UpLevelEntry& entry);
  void onUpgradeVip(const UpLevelEntry& entry, const std::vector<int>& held);
  void onClickMaterial(int tableId);
  // Asks to merge eight of the luck stone, then sends the merge while eight are still held.
  void onMix(int tableId, int resultId);
  // The strengthen cool-down shown on the strengthen tab.
  void coolDownTick();

 private:
  // A tab's showing and filling, by tab constant; a tab without a row shows nothing.
  struct Tab {
    int state;
    void (EquipView::*show)();
    void (EquipView::*fill)();
  };
  static const Tab* tab(int state);

  void open();
  void onStateChange(int state);
  void showStrengthen();
  void fillStrengthen();
  void showUpLevel();
  void fillUpLevel();
  void showLingPo();
  void fillLingPo();
  void sendUpgrade(int oper, const UpLevelEntry& entry);
  // Selects in the upgrade tab the item now in the slot of the last upgrade sent.
  void selectUpgraded();

  std::shared_ptr<Equip> m_layout;
  std::shared_ptr<Strengthen> m_strengthen;
  std::shared_ptr<UpLevel> m_upLevel;
  std::shared_ptr<LingPoPane> m_lingPo;
  platform::ListenerScope m_lingPoEvents;
  std::optional<UpLevelEntry> m_lastUpgrade;
  core::DataListener m_itemPush;
  core::DataListener m_queuePush;
  core::DataListener m_strengthenSuccess;
  core::DataListener m_upgradeSuccess;
};

}  // namespace crafting
