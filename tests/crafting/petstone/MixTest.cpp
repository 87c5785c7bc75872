/*
 * Fills the merge tab's four slots from the stones held and checks what its grid, buttons and
 * requests make of them. Stones placed in slots are taken off the grid's counts, so slots and grid
 * together account for what is held. A confirmed merge sends request 760 and leaves the slots
 * alone; reply 764 decides whether they are emptied.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "StoneWindowFixture.h"
#include "character/Mod_Player.h"
#include "crafting/ItemBox.h"
#include "crafting/petstone/LingShiItem.h"
#include "crafting/petstone/Mix.h"
#include "crafting/petstone/MixView.h"
#include "crafting/petstone/PetStone.h"
#include "shell/paging/PageGrid.h"

namespace crafting {
namespace {

using character::Mod_Player;
using items::ItemData;
using Slots = std::array<int, Mix::MAX_NEED_ITEM_COUNT>;

constexpr int E = Mix::EMPTY;

class MixTest : public testing::StoneWindowFixture {
 protected:
  // Red is split over two containers to make 5 + 4 = 9, blue stays at 2, below the four a merge
  // takes, and the 8 of the top kind are there to be left out of the grid.
  MixTest() {
    hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kRed, 5);
    hold(ItemData::EM_ITEM_CONTAINER_STORAGE, 0, kRed, 4);
    hold(ItemData::EM_ITEM_CONTAINER_BAG, 1, kBlue, 2);
    hold(ItemData::EM_ITEM_CONTAINER_BAG, 2, kTop, 8);
    open()->layoutObject()->setState(PetStone::STATE_MIX);
    EXPECT_TRUE(waitFor([this] { return view->mix()->inStage(); }));
    layout = view->mix()->layoutObject();
  }

  // The grid's kinds with their counts.
  std::vector<std::pair<int, int>> listed() const {
    std::vector<std::pair<int, int>> kinds;
    for (const auto& datum : layout->stoneGrid()->dataProvide()) {
      const auto* entry = static_cast<const StoneEntry*>(datum.get());
      kinds.emplace_back(entry->tableId, entry->num);
    }
    return kinds;
  }
  // Greying is a filter on the button, so an empty filter list means the button is not greyed.
  bool mergeGreyed() const { return !layout->getChild("_BtnMix")->filters().empty(); }
  // The leading 1 and the hole index -1 set this apart from the mosaic tab's upgrade in place,
  // which sends 0 and a real hole through the same request.
  static Bytes merge(int stone) { return request(760, body("ffffffffffffffff", {-1, stone}, {1})); }
  static platform::ByteArray code(std::int32_t value) {
    platform::ByteArray bytes = littleEndian();
    bytes.writeInt(value);
    return bytes;
  }
  static Bytes joined(std::initializer_list<Bytes> frames) {
    Bytes all;
    for (const Bytes& frame : frames) all.insert(all.end(), frame.begin(), frame.end());
    return all;
  }

  std::shared_ptr<Mix> layout;
};

TEST_F(MixTest, AKindFillsTheSlotsItCanAndLeavesTheListLowered) {
  using Kinds = std::vector<std::pair<int, int>>;
  EXPECT_EQ(listed(), (Kinds{{kRed, 9}, {kBlue, 2}})) << "the top level is not mergeable";
  EXPECT_TRUE(mergeGreyed());

  // Two blue held fill two slots: 2 - 2 = 0 are left, so the kind drops out of the grid.
  layout->fillSlots(kBlue);
  EXPECT_EQ(layout->slots(), (Slots{kBlue, kBlue, E, E}));
  EXPECT_EQ(listed(), (Kinds{{kRed, 9}})) << "the kind with none left is not listed";
  EXPECT_EQ(layout->resultId(), 16020002);
  EXPECT_TRUE(layout->resultBox()->icon()->numChildren() > 0);
  EXPECT_TRUE(mergeGreyed());

  layout->fillSlots(kRed);
  EXPECT_EQ(layout->slots(), (Slots{kRed, kRed, kRed, kRed})) << "a second kind replaces the first";
  // 9 - 4 = 5 red are left, and the two blue given back by the slots are listed again.
  EXPECT_EQ(listed(), (Kinds{{kRed, 5}, {kBlue, 2}}));
  EXPECT_FALSE(mergeGreyed());
}

TEST_F(MixTest, MergesAreConfirmedAndGoOutWithoutTheRepeatGuard) {
  layout->fillSlots(kRed);
  tap(layout->getChild("_BtnMix"));
  EXPECT_NE(alertText().find("合成攻击灵石为中级攻击灵石吗"), std::string::npos) << alertText();
  answerAlert("_yes");
  // No fillSlots is needed again, because no reply 764 has come to empty the slots.
  tap(layout->getChild("_BtnMix"));
  answerAlert("_yes");
  const Bytes expected = joined({merge(kRed), merge(kRed)});
  EXPECT_EQ(takeSent(expected.size()), expected) << "the second goes at once";
}

TEST_F(MixTest, TheAutoMergeSendsEveryWholeSetMostHeldFirst) {
  // Blue now counts 2 + 2 = 4, one whole set; 9 red give 9 / 4 = 2 sets with one over.
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 3, kBlue, 2);
  tap(layout->getChild("_BtnAutoMix"));
  answerAlert("_yes");
  const Bytes expected = joined({merge(kRed), merge(kRed), merge(kBlue)});
  EXPECT_EQ(takeSent(expected.size()), expected) << "9 make two sets, 4 one";
}

TEST_F(MixTest, WithNoFourOfAKindTheAutoMergeOnlyTells) {
  // The constructor's stones would allow a merge, so both containers are cleared first.
  ItemData::ClearVector(ItemData::EM_ITEM_CONTAINER_BAG);
  ItemData::ClearVector(ItemData::EM_ITEM_CONTAINER_STORAGE);
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kRed, 3);
  tips.clear();
  tap(layout->getChild("_BtnAutoMix"));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("没有四个同样的灵石"), std::string::npos);
  EXPECT_EQ(alertText(), "(no box)");
}

TEST_F(MixTest, ASuccessEmptiesTheSlotsAndARefusalKeepsThem) {
  layout->fillSlots(kRed);
  push(764, code(3), Mod_Player::MergeLingshi);
  EXPECT_EQ(layout->slots(), (Slots{kRed, kRed, kRed, kRed})) << "refused";
  push(764, code(0), Mod_Player::MergeLingshi);
  EXPECT_EQ(layout->slots(), (Slots{E, E, E, E}));
}

TEST_F(MixTest, ANewListEmptiesTheSlotsWhoseStonesAreGone) {
  layout->fillSlots(kBlue);
  ItemData::ClearVector(ItemData::EM_ITEM_CONTAINER_BAG);
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kBlue, 1);
  view->mix()->update();
  EXPECT_EQ(layout->slots(), (Slots{kBlue, E, E, E}));
  // Only the bag was cleared, so the storage's 4 red remain.
  EXPECT_EQ(listed(), (std::vector<std::pair<int, int>>{{kRed, 4}}))
      << "the one left is in the slot, not listed twice";
}

TEST_F(MixTest, DraggingASlotsStoneAwayEmptiesIt) {
  layout->fillSlots(kRed);
  const auto bounds = layout->slotBox(2)->content()->getBounds(stage.get());
  stage->input().pointerDown(bounds.x + 20, bounds.y + 20);
  EXPECT_FALSE(layout->slotBox(2)->icon()->filters().empty()) << "greyed while dragged";
  stage->input().pointerUp(5, 5);
  // The slots are not closed up: index 2 becomes EMPTY and index 3 keeps its stone.
  EXPECT_EQ(layout->slots(), (Slots{kRed, kRed, E, kRed}));
  EXPECT_TRUE(mergeGreyed());
  EXPECT_TRUE(layout->slotBox(2)->icon()->filters().empty());
}

}  // namespace
}  // namespace crafting
