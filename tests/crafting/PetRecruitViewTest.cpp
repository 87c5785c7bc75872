#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingTip.h"
#include "RecruitFixture.h"
#include "core/mvc/window/SubView.h"
#include "core/mvc/window/ViewNames.h"
#include "crafting/PetRecruit.h"
#include "crafting/PetRecruitView.h"
#include "crafting/PetsBox.h"
#include "crafting/PlayerIcon.h"
#include "platform/display/MovieClip.h"
#include "ui/Label.h"

namespace crafting {
namespace {

using Home = character::Mod_Home;

// The older recruit window over its stand-in movie and the fixture's offers, with a recording
// hover-tip service.
class PetRecruitViewTest : public testing::RecruitFixture {
 protected:
  // The rows hold the recording tip, which goes before the view root.
  void TearDown() override { older()->close(); }
  std::shared_ptr<PetRecruitView> older() { return view->petRecruit(); }
  std::shared_ptr<PetRecruit> window() { return older()->layoutObject(); }
  // Opened by its window name, as a configured link opens it.
  void open() {
    const auto named = core::ViewNames::find(*view, "petRecruit");
    ASSERT_EQ(named, std::static_pointer_cast<core::SubView>(older()));
    named->show();
    ASSERT_TRUE(waitFor([&] { return older()->inStage(); }));
    window()->setTip(&tip);
    older()->update();
  }
  static PetRecruitEntry pet(int tableId, std::int64_t fame) {
    PetRecruitEntry entry;
    entry.fame = fame;
    entry.tableId = tableId;
    return entry;
  }
  static std::vector<std::vector<int>> rowIds(const std::vector<PetRecruitRow>& rows) {
    std::vector<std::vector<int>> ids;
    for (const auto& row : rows) {
      ids.emplace_back();
      for (const auto& entry : row.list) ids.back().push_back(entry.tableId);
    }
    return ids;
  }
  std::vector<std::string> cellNames() {
    std::vector<std::string> names;
    for (const auto& row : window()->rows()) {
      for (const auto& icon : row->icons()) names.push_back(icon->content()->name());
    }
    return names;
  }

  role::testing::RecordingTip tip;
};

TEST_F(PetRecruitViewTest, PetsGoToTheHighestStepTheirReputationReachesThreeARow) {
  const auto rows =
      PetRecruitView::rowsOf({pet(1, 0), pet(2, 50), pet(3, 100), pet(4, 999), pet(5, 300),
                              pet(6, 120), pet(7, 150), pet(8, -5), pet(9, 110)},
                             120);
  // Steps 0, 100, 300, 1000; 100 holds four pets, so it runs on in a second row; a pet below
  // every step goes to the first.
  EXPECT_EQ(rowIds(rows), (std::vector<std::vector<int>>{{1, 2, 8}, {3, 6, 7}, {9}, {4, 5}, {}}));
  EXPECT_EQ(rows[1].fame, 100);
  EXPECT_EQ(rows[2].fame, 100);
  EXPECT_TRUE(rows[1].open);
  EXPECT_FALSE(rows[3].open);
  EXPECT_EQ(rows[4].takeLevel, "");
}

TEST_F(PetRecruitViewTest, RowsShowTheirStepAndNameTheirCellsForTheGuide) {
  open();
  ASSERT_EQ(window()->rows().size(), 4u);
  // Step 0: 乙 and 丁; step 100: 甲; step 300: 丙; step 1000: none.
  EXPECT_EQ(cellNames(), (std::vector<std::string>{"group0", "group1", "group3", "group6"}));
  const auto& reached = window()->rows()[0];
  const auto step = std::dynamic_pointer_cast<platform::MovieClip>(reached->getChild("_PetsInfo"));
  EXPECT_EQ(step->currentFrame(), 1);
  EXPECT_EQ(tip.of(step), "(none)");
  const auto& locked = window()->rows()[2];
  const auto lockedStep =
      std::dynamic_pointer_cast<platform::MovieClip>(locked->getChild("_PetsInfo"));
  EXPECT_EQ(lockedStep->currentFrame(), 2);
  EXPECT_EQ(tip.of(lockedStep), "还需要180声望");
  const auto level = std::dynamic_pointer_cast<ui::Label>(lockedStep->getChildByName("_LevelInfo"));
  EXPECT_EQ(level->text(), "声望300");
  EXPECT_EQ(level->textField()->textColor(), 0xFF0000u);
  EXPECT_TRUE(window()->rows()[3]->getChild("_Info")->visible());
  EXPECT_FALSE(reached->getChild("_Info")->visible());
  const auto take = reached->getChild("_txtTakeLevel");
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Label>(take)->text(), "1");
  EXPECT_EQ(tip.of(take), "携带等级：1");
  // A cell's tips: the aptitudes' meanings and the full conditions.
  const auto& icon = locked->icons().front();
  EXPECT_EQ(tip.of(icon->getChild("_TxtHp")), PlayerIcon::HP_TIP);
  EXPECT_NE(tip.of(icon->getChild("_BtnRecruit")).find("您还需要180声望"), std::string::npos);
  EXPECT_EQ(icon->x(), PetsBox::FIRST_CELL_X);
  EXPECT_EQ(reached->icons()[1]->x(),
            PetsBox::FIRST_CELL_X + reached->icons()[0]->width() - PetsBox::CELL_OVERLAP);
  // Two pets, then three: the second row's cells go on from group3.
  PetRecruitRow two;
  two.list = {pet(1, 0), pet(2, 0)};
  PetRecruitRow three;
  three.list = {pet(3, 0), pet(4, 0), pet(5, 0)};
  window()->updatePetList({two, three});
  EXPECT_EQ(cellNames(),
            (std::vector<std::string>{"group0", "group1", "group3", "group4", "group5"}));
  EXPECT_EQ(window()->rows()[1]->y(), window()->rows()[0]->height());
}

TEST_F(PetRecruitViewTest, TheZooEntryGoesFirstAndARecruitSendsItsRecord) {
  open();
  auto sent = sentRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front().number, Home::ENTER_BUILDING.protocol_req);
  EXPECT_EQ(sent.front().body.length(), 24u);
  tap(window()->rows()[0]->icons()[0]->getChild("_BtnRecruit"));  // 乙 at position 1
  sent = sentRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].number, Home::PET_RECRUIT_ACTION.protocol_req);
  EXPECT_EQ(sent[0].body.length(), 32u);
  EXPECT_EQ(sent[0].body.readInt(), 0);
  EXPECT_EQ(sent[0].body.readInt(), 1);
  EXPECT_EQ(sent[0].body.readInt(), 12);
  // The state push redraws the rows, and closing removes every hover tip.
  push(Home::PET_RECRUIT_UPDATE, statePush({{1, 4}}, false));
  EXPECT_TRUE(window()->rows()[0]->icons()[0]->getChild("_McHadRecruit")->visible());
  EXPECT_FALSE(tip.targets.empty());
  older()->close();
  EXPECT_TRUE(tip.targets.empty());
  EXPECT_EQ(window(), nullptr);
}

}  // namespace
}  // namespace crafting
