#pragma once

#include <string>
#include <vector>

#include "crafting/petstone/StoneMergePane.h"

namespace crafting {

// The forge's luck-stone tab, the symbol "LingPoPane" of the "Equip" movie: the luck stones held
// on a paged grid of 2 × 5 (at `_item0`, `_TxtNoting` while there are none), the chosen kind's
// line `_txtCurrItem` with its count over 8, the result box (at `_McResultItem`) and the merge
// button `_BtnMix`, greyed until eight of the kind fill the eight slots. The slots are state
// only; their placeholders are taken off.
class LingPoPane : public StoneMergePane<8> {
 public:
  LingPoPane();
  ~LingPoPane() override;

  // Registers the merge button's tip.
  void setTip(shell::ITip* tip);
  // Keeps the list; slots whose stones the list no longer holds are emptied, then the slots
  // are drawn again, so a kind in the slots is never counted twice.
  void updateItemList(std::vector<StoneEntry> stones);
  void resetMixListItem();
  // Chooses that kind, as a click on its cell does.
  void selectStone(int tableId);
  void clear();

  int currentStone() const { return m_current; }
  bool mergeGreyed() const;

 protected:
  void configBaseUI() override;

 private:
  void updateSlots();
  void setLine(const std::string& html);

  int m_current = EMPTY;
};

}  // namespace crafting
