/*
 * Tests the pane that merges eight stones of one kind into the next kind. The pane is handed its
 * stones: refill reads the held ones through the controller, so a test calls it after changing the
 * containers. Selecting a kind moves up to eight of its stones from the list into the slots, and a
 * tap on the woken button reports the stone and its result through a callback, which the fixture
 * records.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeWindowFixture.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/LoadResponder.h"
#include "crafting/ItemBox.h"
#include "crafting/LingPoPane.h"
#include "crafting/PetStoneController.h"
#include "items/ItemData.h"
#include "shell/paging/PageGrid.h"

namespace crafting {
namespace {

using items::ItemData;
using Slots = std::array<int, LingPoPane::MAX_NEED_ITEM_COUNT>;
using Kinds = std::vector<std::pair<int, int>>;

// kLuck merges into kLuckUp, whose result of -1 makes it the top level. kGreen's result, 12040102,
// has no row in this configuration, yet the pane still reports it.
constexpr int kLuck = 12040001;
constexpr int kLuckUp = 12040002;
constexpr int kGreen = 12040101;
constexpr int E = LingPoPane::EMPTY;

class LingPoPaneTest : public test::ForgeWindowFixture {
 protected:
  LingPoPaneTest() {
    // Replaces the configuration that the base fixture has just loaded.
    test::loadForgeConfig(R"(<Config><commonitems>
      <item id="12040001" name="幸运石" color="00aeef" icon="12040001" result="12040002"/>
      <item id="12040002" name="高级幸运石" color="c040ff" icon="12040002" result="-1"/>
      <item id="12040101" name="绿牌魄" color="00ff00" icon="12040001" result="12040102"/>
    </commonitems></Config>)");
    // The grid's page buttons come from the toolbar's movie, as in the game.
    EXPECT_TRUE(loadResources({"ToolBar"}));
    pane = std::make_shared<LingPoPane>();
    pane->setOnMix([this](int stone, int result) { mixes.emplace_back(stone, result); });
  }
  ~LingPoPaneTest() override { pane->clear(); }

  void refill() { pane->updateItemList(ctrl.petStoneCtrl()->getLingPoList(true)); }
  // The grid's data are cast without a check, so its rows must be StoneEntry objects. num is what
  // remains in the list after the slots have taken theirs.
  Kinds listed() const {
    Kinds kinds;
    for (const auto& datum : pane->stoneGrid()->dataProvide()) {
      const auto* entry = static_cast<const StoneEntry*>(datum.get());
      kinds.emplace_back(entry->tableId, entry->num);
    }
    return kinds;
  }
  std::string line() const {
    return std::dynamic_pointer_cast<platform::TextField>(pane->getChild("_txtCurrItem"))->text();
  }

  std::shared_ptr<LingPoPane> pane;
  std::vector<std::pair<int, int>> mixes;
};

// Nine would be enough to merge, but a stone without a result is not offered at all.
TEST_F(LingPoPaneTest, WithoutMergeableStonesTheNoteShowsAndTheButtonIsInert) {
  test::hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kLuckUp, 9);
  refill();
  EXPECT_TRUE(pane->getChild("_TxtNoting")->visible()) << "only the top level is held";
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(pane->resultBox()->icon()->numChildren(), 0);
  EXPECT_TRUE(pane->mergeGreyed());
  tap(pane->getChild("_BtnMix"));
  EXPECT_TRUE(mixes.empty());
}

TEST_F(LingPoPaneTest, AKindFillsUpToEightSlotsAndTheButtonWakesAtEight) {
  // Bag and storage are summed: 15 + 5 = 20. With eight in the slots the list shows 12, while the
  // text line gives the whole holding, 20/8.
  test::hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kLuck, 15);
  test::hold(ItemData::EM_ITEM_CONTAINER_STORAGE, 0, kLuck, 5);
  test::hold(ItemData::EM_ITEM_CONTAINER_BAG, 1, kGreen, 5);
  refill();
  EXPECT_FALSE(pane->getChild("_TxtNoting")->visible());

  pane->selectStone(kGreen);
  EXPECT_EQ(pane->slots(), (Slots{kGreen, kGreen, kGreen, kGreen, kGreen, E, E, E}));
  EXPECT_EQ(listed(), (Kinds{{kLuck, 20}})) << "the five are all in the slots";
  EXPECT_EQ(line(), "绿牌魄 5/8");
  EXPECT_EQ(pane->resultId(), 12040102);
  EXPECT_TRUE(pane->mergeGreyed());

  pane->selectStone(kLuck);
  EXPECT_EQ(pane->slots(), (Slots{kLuck, kLuck, kLuck, kLuck, kLuck, kLuck, kLuck, kLuck}))
      << "the new kind replaces the whole selection";
  EXPECT_EQ(listed(), (Kinds{{kLuck, 12}, {kGreen, 5}}));
  EXPECT_EQ(line(), "幸运石 20/8");
  EXPECT_FALSE(pane->mergeGreyed());
  tap(pane->getChild("_BtnMix"));
  EXPECT_EQ(mixes, (std::vector<std::pair<int, int>>{{kLuck, kLuckUp}}));
}

// Nine held fill eight slots. After the holding drops to three, the refill keeps the chosen kind
// but empties five slots; the reset then gives the three back to the list.
TEST_F(LingPoPaneTest, ANewListLowersTheSlotsToWhatIsLeftAndAResetEmptiesThem) {
  test::hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kLuck, 9);
  refill();
  pane->selectStone(kLuck);
  ItemData::ClearVector(ItemData::EM_ITEM_CONTAINER_BAG);
  test::hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kLuck, 3);
  refill();
  EXPECT_EQ(pane->slots(), (Slots{kLuck, kLuck, kLuck, E, E, E, E, E}));
  EXPECT_TRUE(listed().empty()) << "the three left are in the slots";
  EXPECT_TRUE(pane->mergeGreyed());

  pane->resetMixListItem();
  EXPECT_EQ(pane->slots(), (Slots{E, E, E, E, E, E, E, E}));
  EXPECT_EQ(pane->currentStone(), E);
  EXPECT_EQ(line(), "");
  EXPECT_EQ(listed(), (Kinds{{kLuck, 3}}));
}

}  // namespace
}  // namespace crafting
