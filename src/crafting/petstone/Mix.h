#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "crafting/petstone/StoneDrag.h"
#include "crafting/petstone/StoneMergePane.h"

namespace crafting {

// The merge tab, the symbol "Win" of the "Mix" movie: the mergeable stones on a paged column
// of four (at `_item0`), four slots (`_MixItem0` to `_MixItem3`) that a click on a kind fills
// with as many of it as are held, the result box (`_McResultItem`), the merge button `_BtnMix`,
// greyed until all four slots are filled, and the auto-merge button `_BtnAutoMix`. Dragging a
// slot's stone away empties it.
class Mix : public StoneMergePane<4> {
 public:
  Mix();
  ~Mix() override;

  // Keeps the list; slots whose stones the list no longer holds are emptied, then the slots
  // are drawn again, so a kind in the slots is never counted twice.
  void updateItemList(std::vector<StoneEntry> stones);
  void resetMixListItem();
  void setOnAutoMix(std::function<void()> callback) { m_onAutoMix = std::move(callback); }
  void setOnBuy(std::function<void()> callback) { m_onBuy = std::move(callback); }
  void setTip(shell::ITip* tip) { m_tip = tip; }
  void clear();

  const std::shared_ptr<ItemBox>& slotBox(std::size_t index) const { return m_boxes[index]; }
  // Fills the slots with that kind, as a click on its cell does.
  void fillSlots(int tableId);

 protected:
  void configBaseUI() override;

 private:
  void redrawSlots();
  void startSlotDrag(std::size_t index);

  std::array<std::shared_ptr<ItemBox>, MAX_NEED_ITEM_COUNT> m_boxes;
  StoneDrag m_drag;
  std::function<void()> m_onAutoMix;
  std::function<void()> m_onBuy;
};

}  // namespace crafting
