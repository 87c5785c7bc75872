#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "crafting/PetStoneController.h"
#include "crafting/petstone/StoneDrag.h"
#include "crafting/petstone/StoneList.h"
#include "crafting/petstone/StoneSlots.h"
#include "platform/core/ListenerScope.h"

namespace items {
class ItemInfo;
}
namespace shell {
class ITip;
}

namespace crafting {

class ItemBox;

// The merge tab, the symbol "Win" of the "Mix" movie: the mergeable stones on a paged column
// of four (at `_item0`), four slots (`_MixItem0` to `_MixItem3`) that a click on a kind fills
// with as many of it as are held, the result box (`_McResultItem`), the merge button `_BtnMix`,
// greyed until all four slots are filled, and the auto-merge button `_BtnAutoMix`. Dragging a
// slot's stone away empties it.
class Mix : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr std::size_t MAX_NEED_ITEM_COUNT = 4;
  static constexpr int EMPTY = StoneSlots::EMPTY;

  Mix();
  ~Mix() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  // Keeps the list; slots whose stones the list no longer holds are emptied, then the slots
  // are drawn again, so a kind in the slots is never counted twice.
  void updateItemList(std::vector<StoneEntry> stones);
  void resetMixListItem();
  // (stone table id, result table id)
  void setOnMix(std::function<void(int, int)> callback) { m_onMix = std::move(callback); }
  void setOnAutoMix(std::function<void()> callback) { m_onAutoMix = std::move(callback); }
  void setOnBuy(std::function<void()> callback) { m_onBuy = std::move(callback); }
  void setTip(shell::ITip* tip) { m_tip = tip; }
  void clear();

  // Stone table ids of the slots, EMPTY for an empty one.
  const std::array<int, MAX_NEED_ITEM_COUNT>& slots() const { return m_items; }
  int resultId() const { return m_resultId; }
  const std::shared_ptr<shell::PageGrid>& stoneGrid() const { return m_stones.grid(); }
  const std::shared_ptr<ItemBox>& slotBox(std::size_t index) const { return m_boxes[index]; }
  const std::shared_ptr<ItemBox>& resultBox() const { return m_result; }
  // Fills the slots with that kind, as a click on its cell does.
  void fillSlots(int tableId);

 protected:
  void configBaseUI() override;

 private:
  void redrawSlots();
  void startSlotDrag(std::size_t index);

  StoneList m_stones;
  std::array<std::shared_ptr<ItemBox>, MAX_NEED_ITEM_COUNT> m_boxes;
  std::array<int, MAX_NEED_ITEM_COUNT> m_items{EMPTY, EMPTY, EMPTY, EMPTY};
  std::shared_ptr<ItemBox> m_result;
  std::shared_ptr<items::ItemInfo> m_itemInfo;
  std::vector<StoneEntry> m_list;
  int m_resultId = EMPTY;
  StoneDrag m_drag;
  shell::ITip* m_tip = nullptr;  // the run's hover tip, not owned
  std::function<void(int, int)> m_onMix;
  std::function<void()> m_onAutoMix;
  std::function<void()> m_onBuy;
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
