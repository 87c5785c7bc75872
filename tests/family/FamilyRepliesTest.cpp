/*
 * Sends framed replies from a loopback server to the client and checks what they change: the
 * player record, the own family, the tips shown and the listeners run. Most tests hand their
 * frames to a helper that sends a marker result after them and pumps the loop until the marker's
 * code is heard, so the earlier frames have been handled when the checks run. Tip titles and
 * result codes pile up in two vectors over a whole test unless the test clears them.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyBodies.h"
#include "FamilyFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "family/Family.h"
#include "family/FamilyLang.h"
#include "family/Mod_Family.h"
#include "family/MyFamilyView.h"
#include "familywar/FamilyFuncListData.h"
#include "familywar/FamilyWarData.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "support/ExpectContainedFaults.h"
#include "support/ReplyFrame.h"
#include "town/Mod_Npc.h"

namespace family {
namespace {

using testing::FamilyBody;
using testing::kFamilyA;
using testing::kFamilyB;
using testing::kNone;
using testing::kOwn;

// The module's replies as the client routes them, from a scripted server over loopback, with
// the view root's tips recorded.
class FamilyRepliesTest : public testing::ConnectedFamilyFixture {
 protected:
  // Must differ from the codes the tests send, because deliver waits for this value at the back of
  // codes and then removes it; -1 is already used as an ordinary code.
  static constexpr int kMarker = -1000;

  void SetUp() override {
    core::LangManager::init(
        platform::Xml::parse(R"(<Language><Langs><Lang id="4263"><text>解散成功</text></Lang>)"
                             R"(<Lang id="4313"><text>设置成功</text></Lang>)"
                             R"(<Lang id="4340"><text>报名成功</text></Lang>)"
                             R"(<Lang id="4256"><text>尚未研发</text></Lang>)"
                             R"(<Lang id="4327"><text>上香</text></Lang></Langs></Language>)"));
    core::View::Services services;
    services.showTip = [this](const std::string& title, const std::optional<std::string>&, int) {
      tips.push_back(title);
    };
    view.setServices(services);
    ConnectedFamilyFixture::SetUp();
    auto& ctrl = core::Controller::getInstance();
    ctrl.init(&data);
    view.init(&data, &ctrl);
    Family::AddOperatorPatch(resultHeard);
  }
  // The view is a shared instance whose tip callback captures this fixture, so it is destroyed
  // while the fixture's members still exist.
  void TearDown() override { core::View::destroyInstance(); }

  // Sends the frames, then a marker result, and waits until the marker's listeners ran.
  void deliver(const std::vector<std::vector<std::uint8_t>>& frames) {
    for (const auto& frame : frames) server.send(frame);
    // Travels behind the frames on the same connection. With no frames given, deliver is simply a
    // wait for whatever the test sent through the server itself.
    server.send(result(kMarker));
    ASSERT_TRUE(loop.runUntil([&] { return !codes.empty() && codes.back() == kMarker; },
                              support::FakeGameServer::kWait));
    codes.pop_back();
  }
  // The body is four 32-bit numbers, and a GUID follows only when one is passed: result(23) gives
  // the 16 bytes of 23, 0, 0, 0.
  static std::vector<std::uint8_t> result(int code, int param = 0, int extra = 0, int extra1 = 0,
                                          const char* guid = nullptr) {
    FamilyBody body;
    body.i32(code).i32(param).i32(extra).i32(extra1);
    if (guid != nullptr) body.guid(guid);
    return support::replyFrame(771, body.bytes());
  }
  // Gives the client an own family at level 2; until such a detail arrives SelfFamily() is null.
  void ownDetail() {
    deliver({support::replyFrame(773, FamilyBody().detail(kFamilyA, "甲", kOwn, 2, 1).bytes())});
  }

  // Declared before view, since members are initialised in declaration order and view's
  // initialiser passes this address.
  platform::Stage stage{loop, 800, 480};
  core::View& view = core::View::getInstance(&stage);
  std::vector<std::string> tips;
  std::vector<int> codes;
  // Gets no argument, so it reads the code from Family as it runs; codes then holds one entry per
  // run, in order.
  core::DataListener resultHeard{[this] { codes.push_back(Family::OPERATOR_RESULT()); }};
};

TEST_F(FamilyRepliesTest, TheNewFamilysGuidIsReadOnlyForCreatedAndRecruited) {
  // 23 carries no GUID: the GUID of the next frame is not taken for it.
  deliver({result(23), result(0, 0, 0, 0, kFamilyB)});
  EXPECT_EQ(data.player()->roleInfo.familyid, kFamilyB);
  // The opposite order: a 23 after the GUID of family A leaves that GUID standing.
  deliver({result(64, 0, 0, 0, kFamilyA), result(23)});
  EXPECT_EQ(data.player()->roleInfo.familyid, kFamilyA);
  EXPECT_EQ(codes, (std::vector<int>{23, 0, 64, 23}));

  // A created result without its GUID is refused whole: no code, no listener.
  codes.clear();
  // Sent directly; the marker of the empty deliver below then shows that later frames are still
  // handled after the refused one.
  server.send(support::replyFrame(771, FamilyBody().i32(0).i32(0).i32(0).i32(0).bytes()));
  deliver({});
  EXPECT_EQ(codes, (std::vector<int>{}));
  EXPECT_EQ(data.player()->roleInfo.familyid, kFamilyA);
}

TEST_F(FamilyRepliesTest, ResultsChangeTheOwnFamilyShowTheirTextsAndRunTheListeners) {
  deliver({result(67, 0), result(68, 4), result(79, 3)});
  EXPECT_EQ(Family::SelfFamily(), nullptr) << "no own record: nothing changes";
  ownDetail();
  const auto own = Family::SelfFamily();
  ASSERT_TRUE(own);
  ASSERT_EQ(own->Level, 2);

  // Makes the indexes below count from the next delivery.
  tips.clear();
  // The param carries the new value: 68 with 4 raises Level from 2 to 4, and 79 with 3 sets
  // guardLevel to 3.
  deliver({result(65, 0), result(68, 4), result(79, 3), result(8), result(20), result(71)});
  EXPECT_FALSE(own->refuseacceptApply);
  EXPECT_EQ(own->Level, 4);
  EXPECT_EQ(own->guardLevel, 3);
  // The latest result by now is deliver's marker, whose param is the default 0.
  EXPECT_EQ(Family::RESULT_PARAM(), 0);
  EXPECT_TRUE(Family::hasFamily()) << "leaving waits for the player detail";
  EXPECT_EQ(Family::SelfFamily(), own);
  EXPECT_NE(tips[0].find("设置成功"), std::string::npos);
  ASSERT_EQ(tips.size(), 2u) << "codes whose text is empty show nothing";
  EXPECT_NE(tips[1].find("解散成功"), std::string::npos);

  deliver({result(66, 1)});
  EXPECT_TRUE(own->refuseacceptApply);
}

// For code 120 the param switches the toolbar bubble and the window's glow together: 1 turns both
// on, 2 turns both off.
TEST_F(FamilyRepliesTest, ResultsWithoutTextShowNoTipButStillAct) {
  deliver({result(120, 1)});
  EXPECT_TRUE(view.toolbar()->factionBubble());
  EXPECT_TRUE(view.myFamily()->recruitShine()) << "the own family window's glow goes with it";
  deliver({result(120, 2)});
  EXPECT_FALSE(view.toolbar()->factionBubble());
  EXPECT_FALSE(view.myFamily()->recruitShine());
  deliver({result(120, 1)});
  EXPECT_TRUE(view.myFamily()->recruitShine());

  // Leaves only the requests caused by the next three results to be counted.
  server.clearReceived();
  deliver({result(110), result(117), result(-1)});
  ASSERT_TRUE(server.waitForBytes(loop, 7));
  const auto sent = support::splitRequests(server.received());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].number, 779) << "leaves the family city";
  EXPECT_EQ(tips, (std::vector<std::string>{}));
  EXPECT_EQ(codes, (std::vector<int>{120, 120, 120, 110, 117, -1}));
}

TEST_F(FamilyRepliesTest, TheShopListReachesTheListenersOfAllThreeShopRecords) {
  std::vector<std::string> heard;
  data.patch(Mod_Family::OpenShop, [&] { heard.push_back("family"); });
  data.patch(town::Mod_Npc::OpenShop, [&] { heard.push_back("npc"); });
  data.patch(character::Mod_Player::OpenActiveShop, [&] { heard.push_back("active"); });
  deliver({support::replyFrame(134, FamilyBody().i32(1).i32(10).i8(1).i32(0).bytes())});
  // The three records may run their listeners in any order, so the names are sorted; a listener
  // run twice would still show as a duplicate.
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"active", "family", "npc"}));
}

TEST_F(FamilyRepliesTest, OneIncensePushChangesTheCountersOnce) {
  int heard = 0;
  data.patch(Mod_Family::UPDATE_INCENSE_TIMES, [&] { ++heard; });
  const auto& player = *data.player();
  // The first number is a bit mask of the values that follow. 0b111 brings three; the later 0b010
  // brings only the second, so 5 replaces 2 while the other two fields stay at 0 and 30.
  deliver({support::replyFrame(522, FamilyBody().i32(0b111).i32(1).i32(2).i32(30).bytes())});
  // Reads 0 although the first value sent is 1, so that value is not stored as it came.
  EXPECT_EQ(player.familyIncenseTimes, 0);
  EXPECT_EQ(player.familyIncenseLeftBuyTimes, 2);
  EXPECT_EQ(player.familyIncenseBuyNeedGold, 30);
  // One run per push, not one per changed field: three fields arrived here.
  EXPECT_EQ(heard, 1);
  deliver({support::replyFrame(522, FamilyBody().i32(0b010).i32(5).bytes())});
  EXPECT_EQ(player.familyIncenseTimes, 0);
  EXPECT_EQ(player.familyIncenseLeftBuyTimes, 5);
  EXPECT_EQ(player.familyIncenseBuyNeedGold, 30);
  EXPECT_EQ(heard, 2);
}

TEST_F(FamilyRepliesTest, TheWarRepliesUseTheFamilyTextsAndFillTheActivityList) {
  server.send(support::replyFrame(160, FamilyBody().i32(109).bytes()));
  server.send(support::replyFrame(786, FamilyBody().i32(4).i32(1).i32(0).bytes()));
  server.send(support::replyFrame(786, FamilyBody().i32(6).i32(1).bytes()));  // short: kept
  deliver({});
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("报名成功"), std::string::npos);
  EXPECT_EQ(data.createObject<familywar::FamilyWarData>()->actTip(), "报名成功");
  const auto list = data.createObject<familywar::FamilyFuncListData>();
  // The second 786 frame stops after two numbers, so none of it is applied and the state stays 4
  // instead of turning 6.
  EXPECT_EQ(list->state, 4);
  EXPECT_TRUE(list->isSign);
  EXPECT_FALSE(list->isWinner);
}

TEST_F(FamilyRepliesTest, AnInvitationIsKeptForTheDialog) {
  // The dialog the invitation opens loads its movie, which this fixture has no loader for.
  support::ExpectContainedFaults faults;
  server.send(support::replyFrame(
      776, FamilyBody().text("张三", 32).text("青龙", 32).guid(kFamilyB).i32(3).i32(9).bytes()));
  deliver({});
  // The record is filled although opening the dialog faults, so keeping the invitation does not
  // depend on the window.
  const auto& invitation = Family::invitation();
  EXPECT_EQ(invitation.inviterName, "张三");
  EXPECT_EQ(invitation.familyName, "青龙");
  EXPECT_EQ(invitation.guid, kFamilyB);
  EXPECT_EQ(invitation.level, 3);
  EXPECT_EQ(invitation.memberCount, 9);
}

}  // namespace
}  // namespace family
