#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "crafting/PetStoneController.h"
#include "crafting/petstone/StoneDrag.h"
#include "crafting/petstone/StoneList.h"
#include "formation/DeployData.h"
#include "platform/core/ListenerScope.h"

namespace items {
class ItemInfo;
}
namespace shell {
class ITip;
class PageGrid;
}  // namespace shell

namespace crafting {

class LingShiItem;
class RoleIconItem;

// The mosaic tab, the symbol "Win" of the "Mosaic" movie: the carried pets on a paged grid of
// 3 × 2 (at `_petItem0`, paged by `_BtnPage`), the selected pet's holes (at `_McHoles`) with
// its figure among them, and the stones owned on a paged column of four (at `_lingShiItem0`).
// A stone dragged onto an open hole is set there; one dragged from its hole onto the list is
// taken out.
class Mosaic : public core::BaseSpritePane, public core::IContent {
 public:
  using Pet = formation::DeployData::TeamEntry;
  static constexpr std::size_t HOLD_COUNT = 5;
  // Where the figure stands from the holes' origin.
  static constexpr double BODY_X = 118;
  static constexpr double BODY_Y = 180;
  static constexpr const char* NEXT_PAGE = "下一页";
  static constexpr const char* PREV_PAGE = "上一页";

  Mosaic();
  ~Mosaic() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void upateRoleList(const std::vector<Pet>& pets);
  void updateItemList(const std::vector<StoneEntry>& stones);
  // Kept and drawn at the next selection.
  void updateHoleList(PetStoneController::HoleMap holes) { m_holeMap = std::move(holes); }
  // (pet GUID, hole, stone table id)
  void setOnUpLevel(std::function<void(const std::string&, int, int)> callback) {
    m_onUpLevel = std::move(callback);
  }
  // (pet GUID, stone table id, hole)
  void setOnMosaic(std::function<void(const std::string&, int, int)> callback) {
    m_onMosaic = std::move(callback);
  }
  // (pet GUID, hole)
  void setOnRemove(std::function<void(const std::string&, int)> callback) {
    m_onRemove = std::move(callback);
  }
  // The pet selected, or null.
  void setOnSelectRole(std::function<void(const Pet*)> callback) {
    m_onSelectRole = std::move(callback);
  }
  void setTip(shell::ITip* tip);
  const platform::SpritePtr& bodyCanvas() const { return m_bodyCanvas; }
  void clear();

  const std::optional<Pet>& selected() const { return m_selected; }
  const std::shared_ptr<shell::PageGrid>& petGrid() const { return m_petGrid; }
  const std::shared_ptr<shell::PageGrid>& stoneGrid() const { return m_stones.grid(); }
  const std::shared_ptr<Holes>& holes() const { return m_holes; }
  const StoneDrag& drag() const { return m_drag; }

 protected:
  void configBaseUI() override;

 private:
  void pageCheck();
  void onPageBtn();
  void selectByGuid(const std::string& guid);
  void startStoneDrag(LingShiItem& cell);
  void startHoleDrag(const Holes::Hole& hole);
  void dropStone(int tableId);
  void dropHole(int hole, platform::Point at);
  std::string selectedGuid() const { return m_selected ? m_selected->id : std::string(); }

  std::shared_ptr<shell::PageGrid> m_petGrid;
  std::vector<std::shared_ptr<RoleIconItem>> m_petCells;
  StoneList m_stones;
  std::shared_ptr<Holes> m_holes;
  std::shared_ptr<items::ItemInfo> m_itemInfo;
  platform::SpritePtr m_bodyCanvas;
  std::optional<Pet> m_selected;
  PetStoneController::HoleMap m_holeMap;
  std::weak_ptr<LingShiItem> m_dragCell;
  StoneDrag m_drag;
  shell::ITip* m_tip = nullptr;  // the run's hover tip, not owned
  std::function<void(const std::string&, int, int)> m_onUpLevel;
  std::function<void(const std::string&, int, int)> m_onMosaic;
  std::function<void(const std::string&, int)> m_onRemove;
  std::function<void(const Pet*)> m_onSelectRole;
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
