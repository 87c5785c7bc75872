/*
 * Checks the member window against a scripted server: its list request, the rows it draws, the
 * menu on a row and what remains after closing. Showing the window sends a request, the pushed
 * member list goes into the family model, and the window redraws its rows from there. Menus are
 * worked out from the own post, the target's post and the permission masks, so a test sets the
 * masks before it looks at a menu. The loop's clock is moved by hand, which makes the menu delay
 * and the repeat guard exact.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyMembersFixture.h"
#include "core/utils/TimeData.h"
#include "family/Family.h"
#include "family/FamilyPerson.h"
#include "family/FamilyPersonBox.h"
#include "family/FamilyPersonView.h"
#include "family/FamilyTabs.h"
#include "familywar/CliffordView.h"
#include "familywar/DonateView.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/tip/Tip.h"
#include "shell/tip/TipView.h"
#include "ui/ScrollBar.h"

namespace family {
namespace {

// Requests are awaited by their bytes on the wire, so the frame header is added to each body's
// length.
constexpr std::size_t kHeader = core::FrameHeader::SIZE;
constexpr std::uint32_t kNow = 100000;

class FamilyPersonViewTest : public testing::FamilyMembersFixture {
 protected:
  std::shared_ptr<FamilyPersonView> members() { return view->familyPerson(); }
  // The layout exists only while the window is open and is dropped on closing. Call this after
  // opening, and keep no reference across a close.
  FamilyPerson& win() { return *members()->layoutObject(); }

  // Opens the window, checks its one member list request and answers it with these slots.
  void open(const std::vector<testing::Slot>& slots) {
    members()->show();
    ASSERT_TRUE(waitFor([&] { return members()->inStage(); }));
    // A body of 24 bytes is the four-byte operation and a 20-byte GUID field.
    const auto requests = sent(770, kHeader + 24);
    ASSERT_EQ(requests.size(), 1u);
    // Copied because reading moves the position and the list of requests is const.
    platform::ByteArray body = requests[0];
    EXPECT_EQ(body.length(), 24u);
    EXPECT_EQ(body.readInt(), 20);
    EXPECT_EQ(body.readUTFBytes(20), kFamily);
    // push() returns after the client's listeners have run, so the rows are there as soon as
    // open() returns.
    push(Mod_Family::MEMBERLIST, testing::memberList(kFamily, slots));
  }
  std::string text(const FamilyPersonBox& row, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(row.getChild(name))->text();
  }
  std::uint32_t colour(const FamilyPersonBox& row, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(row.getChild(name))->textColor();
  }
  // Ids are compared instead of texts, since the id is what an entry acts by.
  static std::vector<int> menuIds(const FamilyMember& member) {
    std::vector<int> ids;
    for (const auto& record : FamilyPerson::menuOf(member)) ids.push_back(record.id);
    return ids;
  }
};

TEST_F(FamilyPersonViewTest, RowsListTheMembersInTheModelsOrderWithoutApplicants) {
  // Presence is counted from the held server time: 40 minutes before it gives 半小时前.
  root.time()->currentTime = kNow;
  permissions(0, 0, 0, 0);
  open({{.guid = "00000000000000b1", .name = "乙", .post = 1, .offline = kNow - 40 * 60},
        {.guid = "00000000000000b2", .name = "申请人", .post = 0},
        {.guid = "00000000000000b3",
         .name = "甲",
         .post = 3,
         .level = 30,
         .group = 3,
         .position = 4,
         .todayGx = 5,
         .allGx = 100,
         .power = 1000},
        {.guid = kMe, .name = "我", .post = 2}});
  const auto& rows = win().rows();
  // Four slots were sent, but the applicant gets no row.
  ASSERT_EQ(rows.size(), 3u);
  // In the order of posts, which is not the order of the slots. The leader's row is orange, the
  // player's own is yellow and the offline member's is grey.
  const struct {
    const char* name;
    const char* post;
    std::uint32_t colour;
    const char* presence;
    const char* arena;
  } expected[] = {{"甲", "族长", 0xFF6600, "当前", "III-5"},
                  {"我", "长老", 0xFFFF00, "当前", "--"},
                  {"乙", "成员", 0x888888, "半小时前", "--"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(text(*rows[i], "_Name"), expected[i].name) << i;
    EXPECT_EQ(text(*rows[i], "_Position"), expected[i].post) << i;
    EXPECT_EQ(text(*rows[i], "_Timer"), expected[i].presence) << i;
    EXPECT_EQ(text(*rows[i], "_SportRank"), expected[i].arena) << i;
    for (const char* column : {"_Name", "_Level", "_Timer", "_SportRank"}) {
      EXPECT_EQ(colour(*rows[i], column), expected[i].colour) << i << column;
    }
    // Rows 0 and 2 show their background and row 1 hides it, which gives the stripes.
    EXPECT_EQ(rows[i]->getChild("_bg")->visible(), i % 2 == 0) << i;
    EXPECT_EQ(rows[i]->y(), static_cast<double>(i) * rows[0]->height()) << i;
  }
  EXPECT_EQ(text(*rows[0], "_Level"), "30");
  EXPECT_EQ(text(*rows[0], "_Contribution"), "100");
  EXPECT_EQ(text(*rows[0], "_TodayContribution"), "5");
  EXPECT_EQ(text(*rows[0], "_BattlePower"), "1000");
}

// The tabs are copied: the first window opened closes this one and drops its layout.
TEST_F(FamilyPersonViewTest, TheDonationAndPrayerTabsOpenTheirWindows) {
  open({{.guid = kMe, .name = "我", .post = 3}});
  const FamilyTabs tabs = win().tabs();
  tabs.onDonate();
  EXPECT_TRUE(waitFor([&] { return view->donate()->inStage(); }));
  tabs.onClifford();
  EXPECT_TRUE(waitFor([&] { return view->clifford()->inStage(); }));
}

TEST_F(FamilyPersonViewTest, TwentyMembersScrollInTheListArea) {
  permissions(0, 0, 0, 0);
  std::vector<testing::Slot> slots;
  for (int i = 0; i < 20; ++i) {
    // Counting from 10 to 29 keeps names and GUIDs at one length.
    slots.push_back({.guid = "00000000000001" + std::to_string(10 + i),
                     .name = "m" + std::to_string(10 + i),
                     .post = 1});
  }
  open(slots);
  ASSERT_EQ(win().rows().size(), 20u);
  // The area is no longer a child of the window once the list is built; the layer that carries the
  // rows has a mask instead.
  EXPECT_EQ(win().getChild("_mcArea"), nullptr);
  EXPECT_TRUE(win().rowLayer()->mask());
}

// Posts: 1 member, 2 elder, 3 leader. The leader holds the four bits the menu tests; the
// elder holds the expel, appoint and depose bits, yet never reaches an equal or a superior.
TEST_F(FamilyPersonViewTest, TheMenuOffersWhatThePostAndItsBitsAllow) {
  using P = FamilyPerson;
  // As numbers, the elder's mask is 2 + 16 + 32 = 50 and the leader's adds 8 for bit 3, which
  // makes 58. Applicants and members hold no bit.
  permissions(0, 0, bits({1, 4, 5}), bits({1, 3, 4, 5}));
  const struct {
    int self;
    int target;
    std::vector<int> ids;
  } cases[] = {
      {3, 2, {P::LOOKUP, P::ADD_FRIEND, P::BECOME_LEADER, P::BECOME_MEMBER, P::DRIVEN_OUT}},
      {3, 1, {P::LOOKUP, P::ADD_FRIEND, P::BECOME_LEADER, P::BECOME_ELDERS, P::DRIVEN_OUT}},
      {2, 1, {P::LOOKUP, P::ADD_FRIEND, P::BECOME_ELDERS, P::DRIVEN_OUT}},
      {2, 2, {P::LOOKUP, P::ADD_FRIEND}},
      {2, 3, {P::LOOKUP, P::ADD_FRIEND, P::BECOME_ELDERS}},
      {1, 1, {P::LOOKUP, P::ADD_FRIEND}},
      {1, 3, {P::LOOKUP, P::ADD_FRIEND}},
  };
  members()->show();
  ASSERT_TRUE(waitFor([&] { return members()->inStage(); }));
  for (const auto& [self, target, ids] : cases) {
    // The own post is also read from the list, so each case pushes both people anew into the
    // window that stays open.
    push(
        Mod_Family::MEMBERLIST,
        testing::memberList(kFamily, {{.guid = kMe, .name = "我", .post = self},
                                      {.guid = "00000000000000b1", .name = "他", .post = target}}));
    for (const auto& row : win().rows()) {
      const std::vector<int> got = menuIds(*row->data());
      // Rows are sorted by post, so the own row is found by its data and not by its index. It
      // offers LOOKUP whatever the post.
      if (row->data()->isself()) {
        EXPECT_EQ(got, std::vector<int>{P::LOOKUP}) << self << " on self";
      } else {
        EXPECT_EQ(got, ids) << self << " on " << target;
      }
    }
  }
}

TEST_F(FamilyPersonViewTest, ATapOpensTheMenu10MsLaterAndAnEntryActsByItsId) {
  permissions(0, 0, 0, bits({1, 3, 4, 5}));
  open({{.guid = kMe, .name = "我", .post = 3},
        {.guid = "00000000000000b1", .name = "他", .post = 1}});
  std::vector<std::string> expelled;
  // Takes the place of the window's own handler, so the test sees which member was chosen.
  win().onDrivenOut = [&](const FamilyMemberPtr& m) { expelled.push_back(m->guid); };
  const auto& tip = dynamic_cast<const shell::Tip&>(view->tipV()->tip());
  // The leader sorts first, so row 1 is the other member.
  tap(win().rows()[1]->Instance());
  EXPECT_FALSE(tip.hasOpened());
  // Nothing opens until the clock is moved; the tap alone only starts the delay.
  loop.advance(FamilyPerson::MENU_DELAY_MS);
  EXPECT_TRUE(tip.hasOpened());
  const auto ids = menuIds(*win().rows()[1]->data());
  ASSERT_EQ(win().menu().rows().size(), ids.size());
  const auto expel = std::find(ids.begin(), ids.end(), FamilyPerson::DRIVEN_OUT) - ids.begin();
  // When the id is missing, find() returns the end and the difference equals the size, so this
  // must hold before the index is used.
  ASSERT_LT(static_cast<std::size_t>(expel), ids.size());
  // The entry's text may read anything: the id decides.
  win().menu().rows()[expel]->setText("?");
  // Entries stand in the order of menuOf(), so the position found there is also the row to tap.
  tap(win().menu().rows()[expel]->Instance()->getChildByName("_Back"));
  EXPECT_EQ(expelled, std::vector<std::string>{"00000000000000b1"});
}

TEST_F(FamilyPersonViewTest, WithoutTheOwnRecordTheRowsStayAndAMenuIsEmpty) {
  permissions(0, 0, 0, bits({1, 3, 4, 5}));
  open({{.guid = kMe, .name = "我", .post = 3},
        {.guid = "00000000000000b1", .name = "他", .post = 1}});
  // Points the player at a family without a record, while the record of the family just loaded
  // stays in the registry.
  ctrl.playerCtrl()->ownData->roleInfo.familyid = "ffffffffffffffff";
  members()->update();
  ASSERT_EQ(win().rows().size(), 2u);
  // Without an own record there is no post to judge by, so even LOOKUP is missing.
  EXPECT_TRUE(FamilyPerson::menuOf(*win().rows()[1]->data()).empty());
}

TEST_F(FamilyPersonViewTest, ReopeningWithin200MsSendsNoRequestAndDrawsTheHeldList) {
  permissions(0, 0, 0, 0);
  open({{.guid = kMe, .name = "我", .post = 3},
        {.guid = "00000000000000b1", .name = "他", .post = 1}});
  members()->close();
  // Falls inside the repeat guard and sends nothing; the two rows come from the list the model
  // still holds.
  members()->show();
  ASSERT_TRUE(members()->inStage());
  EXPECT_EQ(win().rows().size(), 2u);
  pastRepeatGuard();
  members()->close();
  members()->show();
  // open() has already taken the first request, so the one counted here is from the last show(). A
  // request from the reopening within the guard would make it two.
  EXPECT_EQ(sent(770, kHeader + 24).size(), 1u);
}

TEST_F(FamilyPersonViewTest, OpeningAndClosingLeavesNoListenersOrDelays) {
  permissions(0, 0, 0, bits({1}));
  // Opened and closed once before measuring, so that what the first use leaves behind is in both
  // counts.
  members()->show();
  ASSERT_TRUE(waitFor([&] { return members()->inStage(); }));
  members()->close();
  const support::Leftovers before = settledLeftovers();
  members()->show();
  push(Mod_Family::MEMBERLIST,
       testing::memberList(kFamily, {{.guid = kMe, .name = "我", .post = 3},
                                     {.guid = "00000000000000b1", .name = "他", .post = 1}}));
  tap(win().rows()[1]->Instance());
  // Closes while the menu delay started by the tap is still pending, so neither the delay nor the
  // menu may leave anything behind.
  members()->close();
  EXPECT_EQ(settledLeftovers(), before);
}

}  // namespace
}  // namespace family
