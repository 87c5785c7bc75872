/*
 * Drives the own family window through replies and taps, then checks what it draws, which tips or
 * questions appear and which packets leave. open() shows the window, answers its two requests and
 * clears the server's record, so later counts cover just what the test itself causes. answer()
 * changes the family or the player's post under an open window, and sendResult() delivers an
 * operation result; both wait until the model has taken the reply. Since the same operation is
 * dropped when repeated within 200 ms, tests that repeat one advance the loop in between.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OwnFamilyFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "family/FamilyKTView.h"
#include "family/FamilyNameView.h"
#include "family/FamilyPerson.h"
#include "family/FamilyPersonView.h"
#include "family/FamilyRecruitView.h"
#include "family/FamilySignSelect.h"
#include "family/FamilySignSelectView.h"
#include "family/LeaderChannel.h"
#include "familywar/CliffordView.h"
#include "familywar/DonateView.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MovieClip.h"
#include "shell/effects/MovieEffect.h"
#include "support/Leftovers.h"
#include "support/ServerExchange.h"
#include "ui/Image.h"
#include "ui/ProgressBar.h"
#include "ui/SymbolParts.h"

namespace family {
namespace {

class MyFamilyViewTest : public testing::OwnFamilyFixture {
 protected:
  std::shared_ptr<ui::ProgressBar> bar() {
    return std::dynamic_pointer_cast<ui::ProgressBar>(window()->getChild("_ProgressBarExp"));
  }
  // Button and glow have to agree, so the one value returned speaks for both. The glow counts as
  // shown only if it plays and also hangs on a parent.
  bool levelUpShown() {
    const auto glow = window()->levelUpGlow();
    const bool glowing = glow->isPlaying() && glow->parent() != nullptr;
    EXPECT_EQ(window()->getChild("_levelup")->visible(), glowing);
    return glowing;
  }
  // Looks the control up through the view and returns it as an interactive object, the type that
  // has mouseEnabled(). Null if there is no such control.
  platform::InteractiveObjectPtr child(const std::string& name) {
    return std::dynamic_pointer_cast<platform::InteractiveObject>(own()->getControlByName(name));
  }
};

TEST_F(MyFamilyViewTest, OpeningAsksForTheOwnDetailAndMembersAndDrawsTheReplies) {
  // The angle brackets in the name must be drawn literally, and rank 6, counted from 0, becomes
  // "7".
  open({.name = "天下<第一>", .leaderName = "族长甲", .members = 5, .rank = 6});
  EXPECT_EQ(text("_TxtName")->text(), "天下<第一>");
  EXPECT_EQ(text("_TxtLeader")->text(), "族长甲");
  EXPECT_EQ(text("_TxtRank")->text(), "7");
  EXPECT_EQ(text("_TxtNum")->text(), "5/20");
  EXPECT_EQ(text("_TxtKT")->text(), "123456");
  EXPECT_EQ(notice()->text(), "本周六家族战");
  EXPECT_EQ(window()->panel(), MyFamily::NOTICE);
  const auto logo =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(window()->getChild("_McLogo"));
  const auto image = ui::heldImage(*logo);
  ASSERT_TRUE(image);
  // The logo number from the detail, 3 by default, names the picture: "3.jpg" under the icon
  // address.
  EXPECT_EQ(image->url, launcher::URI::familyIconUrl() + "3.jpg");
}

// The bar fills to 11 up to an experience of 10, so that a little shows; the level-up button
// and its glow follow the threshold alone, for every post, and stay hidden without one.
TEST_F(MyFamilyViewTest, TheBarAndTheLevelUpButtonFollowTheExperienceAndTheThreshold) {
  // The position is clamped at both ends while the label keeps the raw figures: 400 of 300 puts
  // the bar at 300 but reads "400/300". Experience 100 is enough at level 1 and not at level 2,
  // where 300 is needed. A threshold of 0 keeps the bar at 0 and the button hidden, although 5
  // exceeds it.
  const struct {
    int level;
    std::uint32_t exp;
    int post;
    double pos;
    const char* label;
    bool levelUp;
  } cases[] = {
      {1, 0, Family::LEADER, 11, "0/100", false},
      {1, 10, Family::MEMBER, 11, "10/100", false},
      {1, 11, Family::MEMBER, 11, "11/100", false},
      {1, 99, Family::ELDER, 99, "99/100", false},
      {1, 100, Family::MEMBER, 100, "100/100", true},
      {2, 100, Family::LEADER, 100, "100/300", false},
      {2, 400, Family::MEMBER, 300, "400/300", true},
      {3, 5, Family::LEADER, 0, "5/0", false},  // a row whose threshold is 0
      {4, 5, Family::LEADER, 0, "5/0", false},  // no row for the level
  };
  open();
  // All cases run in the same window, so a case must also undo the one before: the glow lit by
  // 100/100 has to go out for 100/300.
  for (const auto& c : cases) {
    answer({.level = c.level, .exp = c.exp}, c.post);
    const std::string at = "level " + std::to_string(c.level) + " exp " + std::to_string(c.exp);
    EXPECT_EQ(bar()->pos(), c.pos) << at;
    EXPECT_EQ(bar()->text(), c.label) << at;
    EXPECT_EQ(levelUpShown(), c.levelUp) << at;
    // The level clip's frame is the level itself, even for level 4, which the configuration does
    // not have.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(window()->getChild("_McLevel"))
                  ->currentFrame(),
              c.level)
        << at;
  }
}

TEST_F(MyFamilyViewTest, ALevelUpResultRedrawsTheLevelAndTheBarAgainstTheNewThreshold) {
  // 120 is past the threshold of 100 at level 1, so the level-up button is up.
  open({.level = 1, .exp = 120}, Family::LEADER);
  tap(window()->getChild("_levelup"));
  EXPECT_EQ(operations(1), std::vector<int>{17});
  // Result 68 carries the new level as its parameter. No detail reply follows, so the redraw comes
  // from the result alone. The experience stays 120 and is now measured against 300, which hides
  // the button again.
  sendResult(68, 2);
  EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(window()->getChild("_McLevel"))
                ->currentFrame(),
            2);
  EXPECT_EQ(bar()->text(), "120/300");
  EXPECT_FALSE(levelUpShown());
}

// Leader tab for the leader only; the notice with bit 11 and the group number with bit 13
// (the fixture's masks: an elder has 11 alone, a member 13 alone).
TEST_F(MyFamilyViewTest, ThePostDecidesTheLeaderTabAndWhichFieldsTakeInput) {
  // In the fixture's configuration 2048 is bit 11 and 8192 is bit 13, while 131071 sets bits 0 to
  // 16. The leader tab goes by the post.
  const struct {
    int post;
    bool leaderTab;
    bool notice;
    bool groupNumber;
  } cases[] = {{Family::LEADER, true, true, true},
               {Family::ELDER, false, true, false},
               {Family::MEMBER, false, false, true},
               {Family::PREPAREMEMBER, false, false, false}};
  open();
  for (const auto& c : cases) {
    answer({}, c.post);
    const std::string at = "post " + std::to_string(c.post);
    const auto tab = child("_BtnChannel");
    EXPECT_EQ(tab->mouseEnabled(), c.leaderTab) << at;
    // A disabled tab carries a filter and an enabled one none, so the same flag answers both
    // checks.
    EXPECT_EQ(tab->filters().empty(), c.leaderTab) << at;
    EXPECT_EQ(notice()->mouseEnabled(), c.notice) << at;
    EXPECT_EQ(child("_BtnChangeNotice")->visible(), c.notice) << at;
    EXPECT_EQ(text("_TxtKT")->mouseEnabled(), c.groupNumber) << at;
  }
}

TEST_F(MyFamilyViewTest, ALeaderPanelShownStaysShownUntilAnotherTabAfterTheLeadershipPasses) {
  open();
  tap(window()->getChild("_BtnChannel"));
  EXPECT_EQ(window()->panel(), MyFamily::CHANNEL);
  EXPECT_TRUE(window()->leaderChannel()->visible());
  // The new post takes effect on the tab at once, but the redraw does not switch panels; the
  // player leaves the leader panel by choosing another tab.
  answer({}, Family::MEMBER);
  EXPECT_FALSE(child("_BtnChannel")->mouseEnabled());
  EXPECT_TRUE(window()->leaderChannel()->visible());
  tap(window()->getChild("_BtnNotice"));
  EXPECT_FALSE(window()->leaderChannel()->visible());
  EXPECT_TRUE(child("_mcNotice")->visible());
}

// An empty notice shows its grey placeholder; the first tap clears it, the send button takes
// taps only once the player has typed, and a send asks first and sends the typed text.
TEST_F(MyFamilyViewTest, AnEmptyNoticeShowsItsPlaceholderAndIsSentOnlyAfterTyping) {
  open({.placard = "", .groupId = ""}, Family::LEADER);
  EXPECT_EQ(notice()->text(), "点击输入家族公告");
  EXPECT_EQ(notice()->textColor(), MyFamily::PLACEHOLDER_COLOR);
  EXPECT_EQ(text("_TxtKT")->text(), "点击输入群号");
  const auto send = child("_BtnChangeNotice");
  EXPECT_FALSE(send->mouseEnabled());
  EXPECT_FALSE(send->filters().empty());

  // Focus is what clears the placeholder and restores the normal text colour. It must come before
  // the typing, which goes to the focused field.
  stage->setFocus(notice());
  EXPECT_EQ(notice()->text(), "");
  EXPECT_EQ(notice()->textColor(), MyFamily::TEXT_COLOR);
  stage->input().textInput("今晚八点集合");
  EXPECT_TRUE(send->mouseEnabled());
  EXPECT_TRUE(send->filters().empty());

  tap(send);
  EXPECT_EQ(alertText(), "确定发布家族公告吗？");
  answerAlert("_yes");
  // The body is the 4-byte code 12 and a 256-byte text field, 260 bytes in all, whatever the
  // length of the text. The six characters here fill 18 bytes of it.
  auto sent = sentOf(770, 1);
  ASSERT_EQ(sent.size(), 1u);
  platform::ByteArray& body = sent[0].body;
  body.setEndian(platform::Endian::Little);
  EXPECT_EQ(body.length(), 260u);
  EXPECT_EQ(body.readInt(), 12);
  EXPECT_EQ(body.readUTFBytes(256), "今晚八点集合");
}

TEST_F(MyFamilyViewTest, AnyDetailReplyPutsTheStoredNoticeBackOverAnUnsentEdit) {
  open({}, Family::LEADER);
  stage->setFocus(notice());
  EXPECT_EQ(notice()->text(), "本周六家族战") << "a stored notice is no placeholder";
  // Typing enables the send button, which gives the next reply something to undo.
  stage->input().textInput("改");
  ASSERT_TRUE(child("_BtnChangeNotice")->mouseEnabled());
  // The reply replaces the edit with the server's text and disables the button again, so the
  // unsent typing is lost.
  answer({.placard = "周日集合"}, Family::LEADER);
  EXPECT_EQ(notice()->text(), "周日集合");
  EXPECT_FALSE(child("_BtnChangeNotice")->mouseEnabled());
}

TEST_F(MyFamilyViewTest, ShowWhileOpenOnlyRedrawsAndSendsNothing) {
  open();
  loop.advance(300);  // past the repeat guard
  // Blanking the name makes the redraw visible: the text can come back only if show() draws the
  // family again.
  text("_TxtName")->setText("");
  own()->show();
  EXPECT_EQ(text("_TxtName")->text(), "天下第一");
  expectNothingSentBefore();
}

TEST_F(MyFamilyViewTest, DismissOnYesSendsAndClosesAtOnce) {
  open();
  // The tap is dispatched straight to the button, so the leader panel need not be opened first.
  tap(window()->leaderChannel()->getChild("_BtnDissolve"));
  EXPECT_EQ(alertText(), "确定解散家族吗？");
  answerAlert("_yes");
  // Unlike leaving the family, dismissing it does not wait for a result: the window and its layout
  // are gone as soon as the question is answered.
  EXPECT_FALSE(own()->inStage());
  EXPECT_FALSE(window());
  EXPECT_EQ(operations(1), std::vector<int>{10});
}

// Results 8 (dismissed), 20 (left) and 71 (expelled) close the window; others leave it open.
TEST_F(MyFamilyViewTest, TheResultsThatEndTheMembershipCloseTheWindow) {
  for (const int code : {8, 20, 71}) {
    open();
    // Result 41 goes first in each round to show that it is the code that closes the window, not
    // the arrival of a result.
    sendResult(41);
    EXPECT_TRUE(own()->inStage()) << "result 41";
    sendResult(code);
    EXPECT_FALSE(own()->inStage()) << "result " << code;
    // The next open() sends the same two operations, which have to be clear of the repeat guard.
    loop.advance(300);
  }
}

TEST_F(MyFamilyViewTest, TheLeaderIsToldHeCannotLeaveAndAMemberIsAskedBeforeLeaving) {
  open({}, Family::LEADER);
  tap(window()->getChild("_BtnExit"));
  EXPECT_TRUE(lastTipHas("族长不能退出家族"));
  EXPECT_EQ(alertText(), "(no box)");
  // Both replies change: the detail names another leader, and the member list gives the player the
  // post of a member.
  answer({.leader = "0000000100000002"}, Family::MEMBER);
  tap(window()->getChild("_BtnExit"));
  EXPECT_EQ(alertText(), "确定退出家族吗？");
  answerAlert("_yes");
  EXPECT_EQ(operations(1), std::vector<int>{1});
  EXPECT_TRUE(own()->inStage()) << "the result closes the window, not the question";
}

// The family city: -1 until the player detail names it; in it the button does nothing.
TEST_F(MyFamilyViewTest, TheCityButtonSendsNothingWithoutACityOrInsideIt) {
  open();
  // The second value equals townId, so the player already stands in the family city.
  for (const int city : {-1, 7}) {
    data.player()->familycity = city;
    data.player()->townId = 7;
    tap(window()->getChild("_BtnLand"));
    expectNothingSentBefore();
    // The marker that expectNothingSentBefore() sends is operation 25 in both rounds, so the
    // second one needs the guard to have passed.
    loop.advance(300);
  }
}

TEST_F(MyFamilyViewTest, ALogoChoiceChecksThePermissionAndTheIngotsBeforeAskingWithThePrice) {
  open({}, Family::ELDER);
  // The elder's mask lacks the bit for the logo, and the choice ends in a tip before the price
  // matters.
  own()->onSelect(4);
  EXPECT_TRUE(lastTipHas("没有权限"));
  EXPECT_EQ(alertText(), "(no box)");

  answer({}, Family::LEADER);
  // The price comes from logocost in the configuration, 50 here: 49 ingots are refused, and
  // exactly 50 are enough.
  data.player()->roleInfo.gold = 49;
  own()->onSelect(4);
  EXPECT_TRUE(lastTipHas("元宝不足"));
  EXPECT_EQ(alertText(), "(no box)");
  expectNothingSentBefore();

  data.player()->roleInfo.gold = 50;
  own()->onSelect(4);
  EXPECT_EQ(alertText(), "更换族徽需要50元宝，确定吗？");
  answerAlert("_no");
  // Time passes after the "no" so that a late request would show, and so that the marker is not
  // held back.
  loop.advance(300);
  expectNothingSentBefore();
  own()->onSelect(4);
  answerAlert("_yes");
  auto sent = sentOf(770, 1);
  ASSERT_EQ(sent.size(), 1u);
  sent[0].body.setEndian(platform::Endian::Little);
  // Operation 19 is followed by the chosen logo number as a second integer.
  EXPECT_EQ(sent[0].body.readInt(), 19);
  EXPECT_EQ(sent[0].body.readInt(), 4);
}

TEST_F(MyFamilyViewTest, MemberActionsAskWithTheEscapedNameThenSendTheirOperation) {
  using Action = void (MyFamilyView::*)(const FamilyMember&);
  // The name contains tags, and the question must show them as typed characters. The operations
  // are 6 to depose an elder, 5 to appoint one, 7 to transfer the leadership and 4 to expel.
  const struct {
    Action action;
    const char* question;
    int operation;
  } cases[] = {{&MyFamilyView::onBecomeMember, "确定将<b>乙</b>降为成员吗？", 6},
               {&MyFamilyView::onBecomeElders, "确定将<b>乙</b>任命为长老吗？", 5},
               {&MyFamilyView::onBecomeLeader, "确定将族长转让给<b>乙</b>吗？", 7},
               {&MyFamilyView::onDrivenOut, "确定将<b>乙</b>逐出家族吗？", 4}};
  FamilyMember member;
  member.guid = "0000000100000002";
  member.name = "<b>乙</b>";
  // The actions are called on the view with a member record, without the window being opened. The
  // raw pointer is needed because std::shared_ptr has no ->* operator.
  for (const auto& c : cases) {
    (own().get()->*c.action)(member);
    EXPECT_EQ(alertText(), c.question);
    answerAlert("_yes");
    EXPECT_EQ(operations(1), std::vector<int>{c.operation}) << c.question;
    // operations() lists what the server has received since the last clearing, so without this the
    // next case would see two codes.
    server.clearReceived();
    loop.advance(300);
  }
}

TEST_F(MyFamilyViewTest, LookingUpAnOfflineMemberTellsSoAndSendsNothing) {
  FamilyMember member;
  member.guid = "0000000100000002";
  // An offline time other than 0 marks the member as offline; at 0 the same call sends request
  // 107.
  member.offlineTime = 60;
  own()->onLookUp(member);
  EXPECT_TRUE(lastTipHas("提示"));
  expectNothingSentBefore();
  member.offlineTime = 0;
  own()->onLookUp(member);
  const auto detail = sentOf(107, 1);
  ASSERT_EQ(detail.size(), 1u);
}

TEST_F(MyFamilyViewTest, TheApplicantsGlowSetWhileClosedAppearsAtTheNextOpening) {
  // There is no window yet, so the view has to remember the flag and apply it when the window is
  // built.
  own()->setRecruitShine(true);
  open();
  const auto glow = window()->recruitGlow();
  EXPECT_TRUE(glow->isPlaying());
  EXPECT_EQ(glow->parent().get(), window()->Instance().get());
  // Switching off both stops the glow and takes it off the window.
  own()->setRecruitShine(false);
  EXPECT_FALSE(glow->isPlaying());
  EXPECT_EQ(glow->parent(), nullptr);
}

// Every window tab and leader button opens its window; the logo picker opens framed in the
// own family's mode, and a choice in it closes it before the price question.
TEST_F(MyFamilyViewTest, TheWindowTabsAndTheLeaderButtonsOpenTheirWindows) {
  // The flag inChannel says whether the button sits on the leader panel or on the window itself.
  // The logo button stays last, because the checks after the loop need its picker still open.
  const struct {
    const char* button;
    bool inChannel;
    std::function<bool()> opened;
  } cases[] = {
      {"_tabPerson", false, [&] { return view->familyPerson()->inStage(); }},
      {"_tabRecruit", false, [&] { return view->familyRecruit()->inStage(); }},
      {"_tabDonate", false, [&] { return view->donate()->inStage(); }},
      {"_tabClifford", false, [&] { return view->clifford()->inStage(); }},
      {"_BtnChangeName", true, [&] { return view->familyName()->inStage(); }},
      {"_btnkt", true, [&] { return view->familyKT()->inStage(); }},
      {"_BtnChangeLogo", true, [&] { return view->familysign()->inStage(); }},
  };
  // The members window finds the own family through the player controller.
  ctrl.playerCtrl()->ownData = data.player();
  for (const auto& [button, inChannel, opened] : cases) {
    SCOPED_TRACE(button);
    // Opening one of the other windows may have closed this one, so it is opened again when
    // needed. The record is cleared because open() expects exactly two operation packets.
    if (!own()->inStage()) {
      // Past the repeat guard of the last opening's requests.
      loop.advance(250);
      server.clearReceived();
      open();
    }
    tap(inChannel ? window()->leaderChannel()->getChild(button) : window()->getChild(button));
    EXPECT_TRUE(waitFor(opened));
  }
  EXPECT_FALSE(view->familysign()->viewCreate);
  ASSERT_TRUE(view->familysign()->layoutObject());
  EXPECT_TRUE(view->familysign()->layoutObject()->getChild("_bg")->visible());
  // open() made the player leader and the fixture gives 1000 ingots, so the choice passes both
  // checks and reaches the price question.
  own()->onSelect(4);
  EXPECT_FALSE(view->familysign()->inStage());
  EXPECT_EQ(alertText(), "更换族徽需要50元宝，确定吗？");
}

// The members tab tapped at once: the members window's request is held by the repeat guard of
// the own family window's, and the reply to that one draws the members window's rows.
TEST_F(MyFamilyViewTest, TheMembersTabTappedWithinTheRepeatGuardDrawsTheReplysMembers) {
  ctrl.playerCtrl()->ownData = data.player();
  // open() is not used here because it would answer the requests at once; the replies have to stay
  // out until the members tab has been tapped.
  own()->show();
  ASSERT_EQ(sentOf(770, 2).size(), 2u);
  ASSERT_TRUE(waitFor([&] { return own()->inStage() && log() != nullptr; }));
  server.clearReceived();
  tap(window()->getChild("_tabPerson"));
  ASSERT_TRUE(waitFor([&] { return view->familyPerson()->inStage(); }));
  server.send(detail({}));
  server.send(memberList({{kOwnGuid, "自己", Family::LEADER},
                          {"0000000100000002", "乙", Family::MEMBER},
                          {"0000000100000003", "丙", Family::ELDER}}));
  ASSERT_TRUE(waitFor([] {
    const FamilyPtr family = Family::SelfFamily();
    return family && family->MemberList.size() == 3;
  }));
  EXPECT_EQ(view->familyPerson()->layoutObject()->rows().size(), 3u);
  // The list of requests must be empty: the rows came from the reply to the family window's
  // request, and the members window adds none of its own.
  EXPECT_TRUE(
      support::requestsBefore(loop, data, server, character::Mod_Player::Server_Tick, {}).empty())
      << "the held request stays unsent";
}

// Measured after a first round, which loads the movies and makes the view's lasting
// listeners.
TEST_F(MyFamilyViewTest, OpeningAndClosingLeavesNoListenersBehind) {
  // One round touches the event button and the applicants' glow. The flag is reset after closing,
  // so the next round starts from the same state.
  const auto round = [&] {
    open();
    tap(window()->getChild("_BtnEvent"));
    own()->setRecruitShine(true);
    own()->close();
    own()->setRecruitShine(false);
    loop.advance(1000);
  };
  round();
  const support::Leftovers before = support::leftovers(*stage);
  // Two rounds are compared with the first, so anything that a round adds and does not remove
  // shows up as a difference.
  for (int i = 0; i < 2; ++i) {
    round();
    EXPECT_EQ(support::leftovers(*stage), before) << "round " << i;
  }
}

}  // namespace
}  // namespace family
