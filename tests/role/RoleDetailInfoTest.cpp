/*
 * Checks the character panel on its own, with neither a view nor a server behind it. Tests feed it
 * pictures, entries, unlocked counts and pet records, tap its items and buttons, and read what
 * arrives in the callbacks and in the recording tip. The panel switches between a strip of units,
 * a pet page and a player page, and the selected pet is kept across those switches.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingTip.h"
#include "RoleInfoFixture.h"
#include "character/PlayerRoleInfo.h"
#include "platform/display/Sprite.h"
#include "role/MCRoleIcon.h"
#include "role/PetInfoExt.h"
#include "role/RoleDetailInfo.h"
#include "role/RoleInfoExt.h"
#include "role/RoleTeamItem.h"
#include "shell/paging/PageContainer.h"
#include "ui/Button.h"

namespace role {
namespace {

using Mode = RoleDetailInfo::Mode;

class RoleDetailInfoTest : public testing::RoleInfoFixture {
 protected:
  RoleDetailInfoTest() {
    panel = std::make_shared<RoleDetailInfo>();
    panel->setTip(&tip);
    panel->setOnOpenGrid([this](int index) { unlocked.push_back(index); });
    panel->setOnClickTeamRole([this](int type, const std::string& guid) {
      clicked.push_back(std::to_string(type) + ":" + guid);
    });
  }

  // Entry 0 has type 0 and the rest have type 1. The guid ends in the index modulo 10, so entry 11
  // has the same guid as entry 1; tests that tell units apart by guid should stay within the first
  // ten.
  static std::vector<RoleTeamEntry> entries(int count) {
    std::vector<RoleTeamEntry> list;
    for (int i = 0; i < count; ++i) {
      list.push_back({i == 0 ? 0 : 1, "000000020000000" + std::to_string(i % 10),
                      "宠物" + std::to_string(i), 10 + i, i % 2 == 0});
    }
    return list;
  }
  static std::vector<platform::DisplayObjectPtr> pictures(int count) {
    std::vector<platform::DisplayObjectPtr> list;
    for (int i = 0; i < count; ++i) list.push_back(std::make_shared<platform::Sprite>());
    return list;
  }
  void tapItem(int index) { tap(panel->teamItems()[static_cast<std::size_t>(index)]->content()); }
  static character::PlayerRoleInfo pet(const std::string& id, const std::string& name) {
    character::PlayerRoleInfo record;
    record.id = id;
    record.name = name;
    return record;
  }

  // Declared before the panel because the panel holds its plain address: members are destroyed in
  // reverse order, so the tip outlives the panel.
  testing::RecordingTip tip;
  std::shared_ptr<RoleDetailInfo> panel;
  std::vector<int> unlocked;
  std::vector<std::string> clicked;
};

TEST_F(RoleDetailInfoTest, StripShowsTwelveOfThirteenInPagesOfFiveFiveAndTwo) {
  // Thirteen units are one more than the strip holds. The last is dropped, and 12 items at five a
  // page need 3 pages, the last with two.
  panel->updateTeams(pictures(13), entries(13));
  EXPECT_EQ(panel->mode(), Mode::Strip);
  EXPECT_EQ(panel->title(), "人物列表");
  const auto& strip = *panel->strip();
  EXPECT_EQ(strip.items().size(), 12U);
  EXPECT_EQ(strip.pageCount(), 3);
  int filled = 0;
  for (const auto& item : panel->teamItems()) filled += item->hasRole ? 1 : 0;
  EXPECT_EQ(filled, 12);

  panel->updateTeams(pictures(5), entries(5));
  // Going from five units to three has to clear items 3 and 4, otherwise taps on them would still
  // report the former units.
  panel->updateTeams(pictures(3), entries(3));
  EXPECT_FALSE(panel->teamItems()[3]->hasRole);
  tapItem(3);
  tapItem(4);
  EXPECT_TRUE(clicked.empty()) << "emptied items do nothing";
  tapItem(1);
  EXPECT_EQ(clicked, (std::vector<std::string>{"1:0000000200000001"}));
}

// An item is locked when its index isn't below the open count: with 7 open, items 0 to 6 are free
// and 7 onwards are locked. A tap looks for a unit first and for the lock second, so a unit stays
// reachable even when its item is locked.
TEST_F(RoleDetailInfoTest, LockedEmptyItemsAskToUnlockAndOpenOnesDoNothing) {
  panel->updateTeams(pictures(2), entries(2));
  panel->updateOpenGridSize(7);
  for (int i = 0; i < RoleDetailInfo::MAX_AVATER_NUM_PER_PAGE; ++i) {
    EXPECT_EQ(panel->teamItems()[static_cast<std::size_t>(i)]->lock(), i >= 7) << i;
  }
  tapItem(5);
  tapItem(9);
  EXPECT_EQ(unlocked, std::vector<int>{9});
  panel->updateOpenGridSize(0);
  tapItem(1);
  EXPECT_EQ(clicked.size(), 1U) << "a locked item holding a unit reports the unit";
  panel->updateOpenGridSize(12);
  for (const auto& item : panel->teamItems()) EXPECT_FALSE(item->lock());
}

TEST_F(RoleDetailInfoTest, ReadModeWithoutAnUnlockCallbackIgnoresLockedItems) {
  // No unlock callback is set here, so the tap on locked item 5 passes only if the panel copes
  // with its absence. The read mode must also reach the pet page inside.
  RoleDetailInfo readOnly;
  readOnly.setReadMode(true);
  readOnly.setOnClickTeamRole([](int, const std::string&) {});
  readOnly.updateOpenGridSize(1);
  tap(readOnly.teamItems()[5]->content());
  EXPECT_TRUE(readOnly.petInfo()->readMode());
}

TEST_F(RoleDetailInfoTest, PagesSwitchModesAndTheBackButtonReturnsToTheStrip) {
  panel->updateTeams(pictures(2), entries(2));
  const auto petA = pet("0000000200000001", "小<i>狐</i>");
  panel->updateRoleInfo(&petA, false);
  EXPECT_EQ(panel->mode(), Mode::Pet);
  EXPECT_EQ(panel->title(), "宠物");
  // Pages are swapped by attaching one and detaching the other, so the parent tells which is
  // showing; the strip is merely hidden. The body canvas must be the last child, or the page would
  // be drawn over it.
  EXPECT_EQ(panel->petInfo()->content()->parent(), panel->Instance());
  EXPECT_FALSE(panel->roleInfo()->content()->parent());
  EXPECT_FALSE(panel->strip()->visible());
  EXPECT_TRUE(panel->bodyCanvas()->visible());
  EXPECT_EQ(panel->Instance()->getChildIndex(panel->bodyCanvas()),
            panel->Instance()->numChildren() - 1);

  panel->updateRoleInfo(nullptr, true);
  EXPECT_EQ(panel->title(), "人物");
  EXPECT_EQ(panel->roleInfo()->content()->parent(), panel->Instance());
  EXPECT_FALSE(panel->petInfo()->content()->parent());
  EXPECT_EQ(panel->selectedPetId(), "0000000200000001") << "the player page keeps the pet";

  tap(panel->getChild("_back"));
  EXPECT_EQ(panel->mode(), Mode::Strip);
  EXPECT_EQ(panel->title(), "人物列表");
  EXPECT_FALSE(panel->getChild("_back")->visible());
}

// The page's buttons carry no pet of their own, so each callback gets the id selected by
// updateRoleInfo(), and before a selection they stay silent.
TEST_F(RoleDetailInfoTest, PetButtonsReportTheSelectedPetAndThePointTipNamesIt) {
  std::vector<std::string> calls;
  panel->setOnRemove([&](const std::string& id) { calls.push_back("remove " + id); });
  panel->setOnShow([&](const std::string& id) { calls.push_back("show " + id); });
  panel->setOnPetFly([&](const std::string& id) { calls.push_back("fly " + id); });
  panel->setOnDistribute([&](const std::string& id, IRoleDetailInfo::Callback done) {
    calls.push_back("add " + id);
    // Calling done() stands for a completed request and is what raises the floating tip; without
    // it no text would appear.
    done();
  });
  const auto& page = *panel->petInfo();
  tap(page.getChild("_Remove"));
  tap(page.distribute());
  EXPECT_TRUE(calls.empty()) << "no pet selected yet";

  const auto petA = pet("0000000200000001", "小<i>狐</i>");
  panel->updateRoleInfo(&petA, false);
  tap(page.getChild("_Remove"));
  tap(page.getChild("_show"));
  tap(page.btnPetFly());
  tap(page.distribute());
  EXPECT_EQ(calls, (std::vector<std::string>{"remove 0000000200000001", "show 0000000200000001",
                                             "fly 0000000200000001", "add 0000000200000001"}));
  ASSERT_EQ(tip.floating.size(), 1U);
  // The name goes into formatted text, so its angle brackets have to arrive escaped or they would
  // be read as tags.
  EXPECT_NE(tip.floating[0].find("小&lt;i&gt;狐&lt;/i&gt;"), std::string::npos) << tip.floating[0];

  tap(page.batchDistribute());
  EXPECT_EQ(page.pointBox()->petId, "0000000200000001");
  EXPECT_EQ(page.pointBox()->Instance()->parent(), panel->Instance());
}

TEST_F(RoleDetailInfoTest, AscensionButtonGreysAtZeroAndAFreeOneMakesItTappable) {
  const auto& button = *panel->petInfo()->btnPetFly();
  panel->updatePetFlyLeftNum(0);
  EXPECT_EQ(button.text(), "宠物飞升");
  EXPECT_FALSE(button.mouseEnabled());
  EXPECT_EQ(button.filters().size(), 1U) << "greyed";
  // A free ascension enables the button although the count set before is still 0. The caption
  // changes and the grey filter has to go as well.
  panel->updatePetFlyLeftFreeNum(2);
  EXPECT_EQ(button.text(), "免费宠物飞升");
  EXPECT_TRUE(button.mouseEnabled());
  EXPECT_TRUE(button.filters().empty());
  panel->setCanUsePetFly(false);
  EXPECT_FALSE(button.visible());
  EXPECT_FALSE(panel->petInfo()->txtFlyTip()->visible());
}

TEST_F(RoleDetailInfoTest, TileReportsItsSizeAndHoldsOnePicture) {
  MCRoleIcon icon;
  EXPECT_EQ(icon.width(), 56);
  EXPECT_EQ(icon.height(), 56);
  // Clearing an already empty tile must be harmless.
  icon.setImage(nullptr);
  EXPECT_FALSE(icon.image());
  const auto first = std::make_shared<platform::Sprite>();
  icon.setImage(first);
  icon.setImage(std::make_shared<platform::Sprite>());
  EXPECT_NE(icon.image(), first);
  EXPECT_EQ(icon.image()->parent(), icon.content()->getChildAt(1)) << "the holder is child 1";
  // The size stays 56 whatever picture is inside, so layouts can rely on it.
  EXPECT_EQ(icon.width(), 56);
}

}  // namespace
}  // namespace role
