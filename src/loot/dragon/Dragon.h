#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "items/ItemBase.h"
#include "loot/dragon/DragonCaveInfo.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace shell {
class ITip;
class PageGrid;
}  // namespace shell

namespace loot {

class DragonMc;
class ItemBox;
class Role;

// The dragon window (symbol "Win" of the "Dragon" movie), for the caves (MODE_LITTLE_BIG: five
// cave buttons, the little and the big dragon's head panels) or the king (MODE_KING: the king's
// panel, every figure on one spot). It draws the current cave's dragon and up to three attack
// figures, the award row of what the cave can drop and the paged drop grid, and reports every
// tap through its callbacks; it sends nothing and changes no model.
class Dragon : public core::TitleWindow {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* ASSET = "Dragon";
  static constexpr int MODE_LITTLE_BIG = 0;
  static constexpr int MODE_KING = 1;
  static constexpr int CAVE_COUNT = 5;
  static constexpr int FIGURE_COUNT = 3;
  static constexpr int AWARD_COUNT = 10;
  static constexpr int GRID_ACROSS = 2;
  static constexpr int GRID_DOWN = 6;
  static constexpr double FIGURE_SCALE = 0.8;
  static constexpr const char* MAX_KILL_PLAY_COM = "max_kill_play_com";

  Dragon();
  ~Dragon() override;

  platform::DisplayObjectContainerPtr content() const;
  void setTip(shell::ITip* tip) { m_tip = tip; }
  void setOnClose(Callback callback) { m_onClose = std::move(callback); }
  void setOnInToCave(std::function<void(const DragonCaveInfoPtr&)> callback) {
    m_onInToCave = std::move(callback);
  }
  void setOnAttack(std::function<void(const DragonAttackInfoPtr&, int)> callback) {
    m_onAttack = std::move(callback);
  }
  void setOnAutoPickUp(Callback callback) { m_onAutoPickUp = std::move(callback); }
  void setOnPickUp(std::function<void(int tableId, int slot)> callback) {
    m_onPickUp = std::move(callback);
  }
  void setOnMaxKillPlayCom(Callback callback) { m_onMaxKillPlayCom = std::move(callback); }

  // Builds the window for the mode; once, right after creation.
  void init(int mode);
  void updateCaveList(const std::vector<DragonCaveInfoPtr>& list);
  void setCurrCave(const DragonCaveInfoPtr& cave);
  // Shows a copy of the list: every slot, twelve a page; the caller's list stays as it is.
  void updateItemList(const std::vector<items::ItemPtr>& list);
  void updateHeadInfo(const DragonCaveInfoPtr& cave);
  void playMaxKill();
  void playAttack(int slot);
  void playRoleJumpIn();
  void renderIngot(std::int64_t ingots);
  void renderCoins(std::int64_t coins);
  bool bMaxKillPlaying() const { return m_maxKillPlaying; }
  void clear();

  // --- Read by tests
  int mode() const { return m_mode; }
  const std::vector<std::shared_ptr<Role>>& figures() const { return m_figures; }
  const std::shared_ptr<DragonMc>& dragonMc() const { return m_dragonMc; }
  const std::shared_ptr<shell::PageGrid>& grid() const { return m_grid; }
  const std::array<std::shared_ptr<ItemBox>, AWARD_COUNT>& awards() const { return m_awards; }
  platform::MovieClipPtr caveButton(int index) const;
  platform::MovieClipPtr headPanel(const char* name) const;

 protected:
  void onCloseHandler(platform::Event& event) override;

 private:
  struct CaveButton {
    int level = 0;
    platform::MovieClipPtr clip;
    DragonCaveInfoPtr cave;
  };
  void initCaveButtons();
  void initAwards();
  void initGrid();
  void updateFigures(const std::vector<DragonAttackInfoPtr>& list);
  void removeFigure(std::size_t slot);
  void updateDragon(const DragonCaveInfoPtr& cave);
  void updateAwardList(const DragonDropList& list);
  void fillBar(const platform::MovieClipPtr& panel, int hp, int hpMax, bool shown);
  void refreshGridTips();
  std::shared_ptr<ItemBox> makeGridBox();

  shell::ITip* m_tip = nullptr;
  int m_mode = MODE_LITTLE_BIG;
  DragonCaveInfoPtr m_currCave;
  std::vector<CaveButton> m_caves;
  std::vector<std::shared_ptr<Role>> m_figures;
  std::array<platform::Point, FIGURE_COUNT> m_figureAt{};
  platform::Point m_kingAt;
  std::array<std::shared_ptr<ItemBox>, AWARD_COUNT> m_awards{};
  std::shared_ptr<shell::PageGrid> m_grid;
  std::vector<std::shared_ptr<ItemBox>> m_gridBoxes;
  std::vector<items::ItemPtr> m_shownDrops;
  std::shared_ptr<DragonMc> m_dragonMc;
  platform::SpritePtr m_dragonLayer;
  platform::SpritePtr m_roleLayer;
  platform::MovieClipPtr m_info;
  platform::MovieClipPtr m_nextInfo;
  platform::MovieClipPtr m_kingInfo;
  platform::TextFieldPtr m_ingot;
  platform::TextFieldPtr m_coins;
  bool m_maxKillPlaying = false;
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  std::function<void(const DragonCaveInfoPtr&)> m_onInToCave;
  std::function<void(const DragonAttackInfoPtr&, int)> m_onAttack;
  Callback m_onAutoPickUp;
  std::function<void(int, int)> m_onPickUp;
  Callback m_onMaxKillPlayCom;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_figureListeners;
};

}  // namespace loot
