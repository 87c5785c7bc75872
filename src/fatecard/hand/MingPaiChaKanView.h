#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "fatecard/hand/MingPaiChaKan.h"
#include "items/ItemBase.h"

namespace items {
class BoxGrid;
}

namespace fatecard {

class MingPaiData;

// The fate-card hand window: the hand of the player or a carried pet beside the soul bag
// (container 4). Soul items move between the bag and the 14 cells by double taps, drags and
// the set-all and take-all buttons; locked bag cells open for ingots; souls are injected or
// sorted. It never changes a hand itself: it sends the request and redraws on the pushes.
class MingPaiChaKanView : public core::SubView {
 public:
  static constexpr int BAG = 4;
  static constexpr int HAND = 5;
  static constexpr int GROUPS = 5;
  static constexpr const char* GREY = "777777";
  // Cleared by the toolbar before it opens the window; nothing here depends on it.
  static bool& open_by_npc();

  MingPaiChaKanView();
  ~MingPaiChaKanView() override;

  void show() override;
  void close() override;
  void clear() override;
  // The shown owner's hand; none when the role list has no entry at the current position.
  std::shared_ptr<MingPaiData> md() const;
  void updatePackData();

  const std::shared_ptr<MingPaiChaKan>& layout() const { return m_layout; }
  const std::vector<std::unique_ptr<items::BoxGrid>>& boxList() const { return _boxList; }
  const std::vector<std::unique_ptr<items::BoxGrid>>& cardList() const { return _cardList; }
  const std::vector<MingPaiChaKan::Role>& roleList() const { return _roleList; }
  int currentRoleIndex() const { return _currentroleIndex; }
  const std::vector<int>& chosenSlots() const { return _preParInjectItem; }

 private:
  void build();
  void open();
  void buildRoleList();
  void selectRole(int position);
  void updateHand();
  void updateBonus(MingPaiData& hand);
  void showLevelUpButton(const items::BoxGrid& grid, bool shown);
  void callBackUpdate();
  void onDiscard();
  void onLevelChange(const items::ItemPtr& soul);

  void onTap(items::BoxGrid& grid);
  void onDoubleTap(items::BoxGrid& grid);
  void onDrop(items::BoxGrid& source, items::BoxGrid* target);
  void askToOpen(int cell);
  // Sends the move of the bag soul into the first fitting free cell not claimed; the cell
  // or -1.
  int setOne(const items::BoxGrid& grid, const std::vector<int>& claimed);
  void takeOffOne(const items::BoxGrid& grid);
  void setAll();
  void takeAllOff();
  void injectChosen();
  void injectAll();
  void sort();
  void gotoFlip();
  void onStar();
  void levelUp(int container, int cell);
  void offerToDialog(items::BoxGrid& grid);
  void restoreChosen(const items::ItemBase& soul);
  bool bagHasSoul() const;
  void move(const items::ItemBase& soul, int targetContainer, int targetSlot,
            const std::string& targetOwner);

  // What a cell shows: a cell is drawn anew only when this changes, since a soul tile is a
  // new symbol each time.
  struct Shown {
    const items::ItemBase* item = nullptr;
    int level = 0;
    bool button = false;
    bool lock = false;
    const MingPaiData* hand = nullptr;
    int card = 0;
    bool operator==(const Shown&) const = default;
  };
  // Whether the cell shows that already; else it is noted as shown.
  bool unchanged(std::vector<Shown>& shown, int index, const Shown& now);

  std::shared_ptr<MingPaiChaKan> m_layout;
  std::vector<Shown> m_shownBag;
  std::vector<Shown> m_shownHand;
  std::vector<std::unique_ptr<items::BoxGrid>> _boxList;
  std::vector<std::unique_ptr<items::BoxGrid>> _cardList;
  std::vector<MingPaiChaKan::Role> _roleList;
  std::vector<int> _preParInjectItem;
  int _currentroleIndex = 0;
  core::DataListener m_redraw;
  core::DataListener m_discard;
  core::DataListener m_sorted;
};

}  // namespace fatecard
