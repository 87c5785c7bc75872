/*
 * Checks the family donation window: the amount entry, the confirmation and the request it leads
 * to, and the ranking of members. The fixture pushes the family and member replies, sets the
 * player's beads and contribution, then opens the window. Beads are held singly but shown and
 * typed in thousands, so an entry is multiplied by 1000 when it is asked about and sent. The
 * ranking is built from the member list already received, so changing its tab needs no request.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyMembersFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "family/Family.h"
#include "family/MyFamilyView.h"
#include "familywar/CliffordView.h"
#include "familywar/Donate.h"
#include "familywar/DonatePersonBox.h"
#include "familywar/DonateView.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace familywar {
namespace {

using family::testing::Slot;
using Attr = character::PlayerDetailAttrEnum;

class DonateViewTest : public family::testing::FamilyMembersFixture {
 protected:
  DonateViewTest() {
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="4140"><text><![CDATA[正在加载家族捐献]]></text></Lang>
      <Lang id="4141"><text><![CDATA[请输入捐献数量]]></text></Lang>
    </Langs></Language>)"));
  }
  ~DonateViewTest() override { donate()->clear(); }

  std::shared_ptr<DonateView> donate() { return view->donate(); }
  // Needs the window to have been shown, as it dereferences the layout object.
  Donate& win() { return *donate()->layoutObject(); }

  // The own family with these members, the player holding these beads and contribution; then
  // the window opened over it.
  void open(std::int64_t beads, std::int64_t contribution = 0,
            const std::vector<Slot>& slots = {{.guid = kMe, .name = "我", .post = 3}}) {
    push(family::Mod_Family::DETAIL,
         family::testing::FamilyBody().detail(kFamily, "青云", kMe, 3, 1));
    push(family::Mod_Family::MEMBERLIST, family::testing::memberList(kFamily, slots));
    // Entry 4 of the resource list is the bead count the window divides by 1000.
    root.player()->roleInfo.resourcesList[4] = beads;
    root.player()->familycontribute = contribution;
    donate()->show();
    ASSERT_TRUE(waitFor([&] { return donate()->inStage(); }));
  }
  std::string text(const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(win().getChild(name))->text();
  }
  static std::string rowText(const DonatePersonBox& row, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(row.getChild(name))->text();
  }
  // Each row as "rank name donation".
  std::vector<std::string> ranking() {
    // Reads the rows in the order the window holds them, so comparing the result checks order,
    // numbering and amounts at once.
    std::vector<std::string> out;
    for (const auto& row : win().rows()) {
      out.push_back(rowText(*row, "_TxtRank") + " " + rowText(*row, "_TxtName") + " " +
                    rowText(*row, "_TxtDonateCount"));
    }
    return out;
  }
  void type(const std::string& typed) {
    // Text input goes to the focused object, so the entry must have the focus first.
    stage->setFocus(win().entry());
    stage->input().textInput(typed);
  }
  int frameOf(const char* name) {
    return std::dynamic_pointer_cast<platform::MovieClip>(win().getChild(name))->currentFrame();
  }
  // The donation requests' amounts sent since the last call, read once a marker request the
  // test sends itself (the own applications) has come after them.
  std::vector<int> donations() {
    // Collects the amounts of request 777 until the marker, request 770, turns up. As the marker
    // is sent after them, an empty result means that no donation went out.
    pastRepeatGuard();
    family::Family::RequestApplyList();
    std::vector<int> amounts;
    for (bool marker = false; !marker;) {
      // Taken before the scan, so bytes that come during it end the wait at once.
      const std::size_t seen = game.receivedSize();
      // The buffer is scanned from its start on each pass, so amounts found earlier are dropped
      // first.
      amounts.clear();
      for (auto& request : support::splitRequests(game.received())) {
        // The byte order must be set before readInt, or the amount would be read with its bytes in
        // the wrong order.
        request.body.setEndian(platform::Endian::Little);
        if (request.number == 777) amounts.push_back(request.body.readInt());
        marker = marker || request.number == 770;
      }
      // With no new byte to wait for, the test fails and leaves the loop instead of spinning.
      if (!marker && !game.waitForBytes(loop, seen + 1)) {
        ADD_FAILURE() << "no marker";
        break;
      }
    }
    game.clearReceived();
    return amounts;
  }
};

TEST_F(DonateViewTest, EntryIsClampedToTheThousandsHeldAndDonatesThemTimesAThousand) {
  open(12345, 678);
  EXPECT_EQ(text("_TxtMyResources"), "12");
  EXPECT_EQ(text("_TxtMyDonate"), "678");
  EXPECT_EQ(win().entry()->text(), "0");
  EXPECT_EQ(stage->focus(), win().entry());
  // With 12345 beads the most that can be given is 12 thousands. The first key gives 5, the second
  // would make 50, and the entry falls back to 12, which is sent as 12000.
  type("5");
  type("0");
  EXPECT_EQ(win().entry()->text(), "12");
  tap(win().getChild("_tabDonate"));  // the own tab does nothing
  EXPECT_EQ(win().entry()->text(), "12");
  tap(win().getChild("_BtnDonate"));
  EXPECT_EQ(alertText(), "确定捐献12000土灵珠吗？");
  answerAlert("_yes");
  EXPECT_EQ(donations(), std::vector<int>{12000});
  EXPECT_TRUE(tips.empty());
}

TEST_F(DonateViewTest, TypedDigitsReplaceTheZeroAndTheAmountShownIsAskedAndSent) {
  open(1000000);
  // The rows build on each other, as the entry isn't reset between them. Backspace on the lone
  // digit brings back 0, the next digit replaces that 0, and the last three rows build up 1, 10
  // and 100.
  const struct {
    int key;  // a key pressed first, or 0
    const char* typed;
    const char* shown;
  } cases[] = {
      {platform::Keyboard::BACKSPACE, "5", "5"},
      {platform::Keyboard::BACKSPACE, "", "0"},
      {0, "1", "1"},
      {0, "0", "10"},
      {0, "0", "100"},
  };
  for (const auto& c : cases) {
    if (c.key != 0) stage->input().keyDown(c.key);
    if (*c.typed != '\0') type(c.typed);
    EXPECT_EQ(win().entry()->text(), c.shown) << c.typed;
  }
  tap(win().getChild("_BtnDonate"));
  EXPECT_EQ(alertText(), "确定捐献100000土灵珠吗？");
  // A no leaves the entry as it was, so the second tap asks about the same 100 and sends 100000.
  answerAlert("_no");
  EXPECT_TRUE(donations().empty()) << "nothing without a yes";
  tap(win().getChild("_BtnDonate"));
  answerAlert("_yes");
  EXPECT_EQ(donations(), std::vector<int>{100000});
}

TEST_F(DonateViewTest, EntryDropsLeadingZerosAndNeverStandsEmpty) {
  open(50000);
  const struct {
    // A second 0 doesn't pile up, 7 takes the place of the 0, and a letter changes nothing.
    const char* typed;
    const char* shown;
  } cases[] = {{"0", "0"}, {"0", "0"}, {"7", "7"}, {"x", "7"}};
  for (const auto& c : cases) {
    type(c.typed);
    EXPECT_EQ(win().entry()->text(), c.shown) << c.typed;
  }
  // Deleting the only digit leaves 0 and not an empty field.
  stage->input().keyDown(platform::Keyboard::BACKSPACE);
  EXPECT_EQ(win().entry()->text(), "0");
}

TEST_F(DonateViewTest, NothingToGiveShowsTheTipAndSendsNothing) {
  // One bead short of a thousand rounds down to 0, so any typed digit is clamped to 0 and the
  // button answers with the tip instead of the question.
  open(999);
  EXPECT_EQ(text("_TxtMyResources"), "0");
  type("5");
  EXPECT_EQ(win().entry()->text(), "0");
  tap(win().getChild("_BtnDonate"));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("请输入捐献数量"), std::string::npos);
  EXPECT_TRUE(donations().empty());
}

TEST_F(DonateViewTest, APlayerDetailResetsTheEntryAndRedrawsTheNumbers) {
  open(30000, 5);
  type("20");
  EXPECT_EQ(win().entry()->text(), "20");
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  // The reply carries only the new contribution, yet it also puts the typed 20 back to 0.
  character::PlayerDetailDelta::write(body, kMe,
                                      {{Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION, 25}});
  support::pushReply(loop, root, game, character::Mod_Player::Get_Player_Detail, body.bytes());
  EXPECT_EQ(text("_TxtMyDonate"), "25");
  EXPECT_EQ(win().entry()->text(), "0");
}

TEST_F(DonateViewTest, RankingOrdersByDonationThenPostThenNameAndSwitchesWithoutRequests) {
  // Three members tie at 5000 today: 乙 leads by the higher post 2, then B comes before 我 by name.
  // A is listed even with 0, while the entry with post 0 is left out despite its 90000.
  open(0, 0,
       {{.guid = kMe, .name = "我", .post = 1, .todayDonate = 5000, .allDonate = 9000},
        {.guid = "00000000000000b1", .name = "乙", .post = 2, .todayDonate = 5000, .allDonate = 1},
        {.guid = "00000000000000b2", .name = "B", .post = 1, .todayDonate = 5000, .allDonate = 2},
        {.guid = "00000000000000b3", .name = "A", .post = 1, .todayDonate = 0, .allDonate = 20000},
        {.guid = "00000000000000b4", .name = "申请人", .post = 0, .todayDonate = 90000}});
  // Drops what opening the window sent, so the later check for no bytes covers only the tab
  // change.
  game.clearReceived();
  EXPECT_EQ(ranking(), (std::vector<std::string>{"1 乙 5000", "2 B 5000", "3 我 5000", "4 A 0"}));
  const auto& rows = win().rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows are stacked without gaps: row 2 starts at twice the row height.
    EXPECT_EQ(rows[i]->y(), rows[0]->height() * static_cast<double>(i)) << i;
  }
  // Frame 1 marks the chosen ranking tab and frame 2 the other one.
  EXPECT_EQ(frameOf("_BtnRankingToday"), 1);
  tap(win().getChild("_BtnRankingHistory"));
  EXPECT_EQ(win().state(), Donate::STATE_HISTORY_DONATE);
  EXPECT_EQ(frameOf("_BtnRankingToday"), 2);
  EXPECT_EQ(frameOf("_BtnRankingHistory"), 1);
  EXPECT_EQ(ranking(), (std::vector<std::string>{"1 A 20000", "2 我 9000", "3 B 2", "4 乙 1"}));
  // Gives a request time to show up before the buffer is checked for being empty.
  pastRepeatGuard();
  EXPECT_EQ(game.received().size(), 0u);
  // The total tab is not kept: the next opening shows today's ranking.
  tap(win().getChild("_tabClifford"));
  ASSERT_TRUE(waitFor([&] { return view->clifford()->inStage(); }));
  EXPECT_FALSE(donate()->inStage());
  view->clifford()->close();
  donate()->show();
  ASSERT_TRUE(waitFor([&] { return donate()->inStage(); }));
  EXPECT_EQ(win().state(), Donate::STATE_TODAY_DONATE);
  EXPECT_EQ(ranking().front(), "1 乙 5000");
}

TEST_F(DonateViewTest, WithoutTheOwnFamilyTheRankingIsEmpty) {
  // No family reply is pushed here. The bead count comes from the player alone, so it still shows
  // 2 while the ranking has no rows.
  root.player()->roleInfo.resourcesList[4] = 2000;
  donate()->show();
  ASSERT_TRUE(waitFor([&] { return donate()->inStage(); }));
  EXPECT_TRUE(win().rows().empty());
  EXPECT_EQ(text("_TxtMyResources"), "2");
}

}  // namespace
}  // namespace familywar
