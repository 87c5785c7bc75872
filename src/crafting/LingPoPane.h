#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "crafting/PetStoneController.h"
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

// The forge's luck-stone tab, the symbol "LingPoPane" of the "Equip" movie: the luck stones held
// on a paged grid of 2 × 5 (at `_item0`, `_TxtNoting` while there are none), the chosen kind's
// line `_txtCurrItem` with its count over 8, the result box (at `_McResultItem`) and the merge
// button `_BtnMix`, greyed until eight of the kind fill the eight slots. The slots are state
// only; their placeholders are taken off.
class LingPoPane : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr std::size_t MAX_NEED_ITEM_COUNT = 8;
  static constexpr int EMPTY = StoneSlots::EMPTY;

  LingPoPane();
  ~LingPoPane() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  // Registers the merge button's tip.
  void setTip(shell::ITip* tip);
  // (stone table id, result table id), on a click of the merge button while it is not greyed.
  void setOnMix(std::function<void(int, int)> callback) { m_onMix = std::move(callback); }
  // Keeps the list; slots whose stones the list no longer holds are emptied, then the slots
  // are drawn again, so a kind in the slots is never counted twice.
  void updateItemList(std::vector<StoneEntry> stones);
  void resetMixListItem();
  // Chooses that kind, as a click on its cell does.
  void selectStone(int tableId);
  void clear();

  const std::array<int, MAX_NEED_ITEM_COUNT>& slots() const { return m_slots; }
  int currentStone() const { return m_current; }
  int resultId() const { return m_resultId; }
  bool mergeGreyed() const;
  const std::shared_ptr<shell::PageGrid>& stoneGrid() const { return m_stones.grid(); }
  const std::shared_ptr<ItemBox>& resultBox() const { return m_result; }

 protected:
  void configBaseUI() override;

 private:
  void updateSlots();
  void setLine(const std::string& html);

  StoneList m_stones;
  std::shared_ptr<ItemBox> m_result;
  std::shared_ptr<items::ItemInfo> m_itemInfo;
  std::vector<StoneEntry> m_list;
  std::array<int, MAX_NEED_ITEM_COUNT> m_slots{};
  int m_current = EMPTY;
  int m_resultId = EMPTY;
  shell::ITip* m_tip = nullptr;  // the run's hover tip, not owned
  std::function<void(int, int)> m_onMix;
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
