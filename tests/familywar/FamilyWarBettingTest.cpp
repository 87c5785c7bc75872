/*
 * Feeds bracket pushes to the hooked bracket window and reads the result from the clips of its
 * movie, named by round and pair, such as line16_1 for the first pair of the first round. Taps on
 * those clips send requests to the scripted server, whose replies open the bet dialog or the
 * record panel. The window exists while it is open, so each test starts with a push and looks up
 * parts through the current window. Closing it also removes the hook, after which pushes no longer
 * open it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WarWindowFixture.h"
#include "familywar/BettingRecord.h"
#include "familywar/FamilyWarBetting.h"
#include "familywar/FamilyWarBettingView.h"
#include "familywar/FamilyWarGuessView.h"
#include "familywar/FamilyWarRule.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/ScrollRect.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace familywar {
namespace {

using testing::WarBody;

// The bracket window hooked onto the bracket push; the families are F0, F1, ... with GUIDs
// 00000000000000e0, e1, ... in arrival order.
class FamilyWarBettingTest : public testing::WarWindowFixture {
 protected:
  // From here on a bracket push opens the window by itself; the tests never call show on it.
  FamilyWarBettingTest() { bracket()->hookBracket(); }
  ~FamilyWarBettingTest() override {
    // Both windows are cleared while the view that hands them out still exists; the view is
    // released last.
    bracket()->clear();
    view->familyWarGuess()->clear();
    view.reset();
  }

  std::shared_ptr<FamilyWarBettingView> bracket() { return view->familyWarBetting(); }
  std::shared_ptr<FamilyWarBetting> window() { return bracket()->layoutObject(); }
  // The steps hold one number per family in arrival order, the rounds that family has won: {1, 0,
  // 0, 1} makes F0 and F3 the winners of the first round.
  void pushBracket(int phase, const std::vector<int>& steps, int hasBet = 0) {
    push(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, WarBody::bracket(phase, steps, hasBet));
    ASSERT_TRUE(waitFor([&] { return bracket()->inStage(); }));
  }
  platform::DisplayObjectContainerPtr clip(const std::string& name) {
    return ui::requirePart<platform::DisplayObjectContainer>(*window()->Instance(), name);
  }
  // The pair clip's part, null when the clip lost it.
  platform::DisplayObjectPtr part(const std::string& pair, const char* name) {
    return clip(pair)->getChildByName(name);
  }
  // A missing field gives "(no field)" and a present but blank one gives "", so an expectation of
  // "" also proves that the field is there.
  std::string text(const std::string& pair, const char* name) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(part(pair, name));
    return field ? field->text() : "(no field)";
  }
  // Which of the guess button, the view button and the two lines show.
  std::string shown(const std::string& pair) {
    // Names are joined in the fixed order of the list below, so a won pair in view mode reads
    // "otherView lineA". All four parts must exist in the pair's clip, since each is dereferenced.
    std::string out;
    for (const char* name : {"guess", "otherView", "lineA", "lineB"}) {
      if (part(pair, name)->visible()) out += std::string(out.empty() ? "" : " ") + name;
    }
    return out;
  }
  // The close control of the dialog box inside the object.
  static platform::DisplayObjectPtr closeControl(const platform::DisplayObjectContainer& root) {
    // Depth-first search by name; the first match wins and null means there is none below the
    // root. Pass the panel you mean to close, because a wider root may reach another box's control
    // first.
    for (int i = 0; i < root.numChildren(); ++i) {
      const auto child = root.getChildAt(i);
      if (child->name() == "TitleWindowClose") return child;
      if (const auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
        if (auto found = closeControl(*box)) return found;
      }
    }
    return nullptr;
  }
};

TEST_F(FamilyWarBettingTest, FiveFamiliesInTheFirstBettingPhase) {
  // Families pair up in arrival order: F0 with F1, F2 with F3, and F4 is left without an opponent.
  pushBracket(1, {0, 0, 0, 0, 0});
  EXPECT_EQ(text("line16_1", "TFA"), "F0");
  EXPECT_EQ(text("line16_1", "TFB"), "F1");
  EXPECT_EQ(text("line16_1", "TFState"), "");
  EXPECT_EQ(shown("line16_1"), "guess");
  EXPECT_EQ(shown("line16_2"), "guess");
  // Pair 3 is a bye; pair 4 is empty.
  EXPECT_EQ(text("line16_3", "TFA"), "F4");
  EXPECT_EQ(text("line16_3", "TFB"), "");
  EXPECT_EQ(text("line16_3", "TFState"), "轮空");
  // A bye counts as won already, so its line is drawn during betting and no button is offered.
  EXPECT_EQ(shown("line16_3"), "lineA");
  EXPECT_EQ(text("line16_4", "TFState"), "");
  EXPECT_EQ(shown("line16_4"), "");
  // Later rounds keep their set-up look and have no names.
  EXPECT_EQ(text("line8_1", "TFState"), "未开8");
  // The name fields and the second guess part are gone from a later round's clip altogether, not
  // just hidden, hence the null checks.
  EXPECT_EQ(part("line8_1", "TFA"), nullptr);
  EXPECT_EQ(part("line8_1", "guessB"), nullptr);
  EXPECT_EQ(text("line1_1", "TFState"), "未开1");
  EXPECT_EQ(shown("line8_1"), "");
  EXPECT_FALSE(part("line16_1", "selfView")->visible());
  EXPECT_FALSE(clip("winner")->getChildByName("MCTitle")->visible());
  EXPECT_FALSE(window()->Instance()->getChildByName("close")->visible());

  // Once the player has bet in this phase, every pair offers the view button instead.
  pushBracket(1, {0, 0, 0, 0, 0}, 1);
  EXPECT_EQ(shown("line16_1"), "otherView");
  // A bye has nothing to bet on, so the bet flag does not change it.
  EXPECT_EQ(shown("line16_3"), "lineA");
}

TEST_F(FamilyWarBettingTest, LaterRoundsShowOnceTheRoundBeforeIsDecided) {
  pushBracket(0, {0, 0, 1});  // sign-up: view buttons, lines only on byes
  // F0 and F1 have no result yet, so they get the view button without a line; F2 is alone in the
  // second pair and gets its line at once.
  EXPECT_EQ(shown("line16_1"), "otherView");
  EXPECT_EQ(shown("line16_2"), "lineA");

  // Phase 3 is the second round's betting. F0 won pair 1 from the upper slot (lineA) and F3 won
  // pair 2 from the lower one (lineB), so line8_1 is now F0 against F3 and can be bet on.
  pushBracket(3, {1, 0, 0, 1});
  EXPECT_EQ(shown("line16_1"), "otherView lineA");
  EXPECT_EQ(shown("line16_2"), "otherView lineB");
  EXPECT_EQ(shown("line8_1"), "guess");
  EXPECT_EQ(text("line8_1", "TFState"), "");
  EXPECT_EQ(text("line4_1", "TFState"), "未开4");
  EXPECT_EQ(shown("line4_1"), "");
}

TEST_F(FamilyWarBettingTest, TheFinalsStateFollowsItsStageAndADecidedFinalShowsTheChampion) {
  // The steps stay {5, 4} throughout, so the phase alone makes the difference: even with five wins
  // on record the title stays hidden until phase -1. That case has to remain last, because the
  // champion checks after the loop read the window it leaves.
  const struct {
    int phase;
    const char* state;
  } cases[] = {{9, "竞猜中"}, {10, "比赛中"}, {-1, "已结束"}};
  for (const auto& [phase, state] : cases) {
    SCOPED_TRACE(phase);
    pushBracket(phase, {5, 4});
    EXPECT_EQ(text("line1_1", "TFState"), state);
    EXPECT_EQ(clip("winner")->getChildByName("MCTitle")->visible(), phase == -1);
  }
  const auto winner = clip("winner");
  EXPECT_TRUE(winner->getChildByName("TFWinner")->visible());
  EXPECT_EQ(
      std::dynamic_pointer_cast<platform::TextField>(winner->getChildByName("TFWinner"))->text(),
      "F0");
  EXPECT_FALSE(winner->getChildByName("MCLong")->visible());
  EXPECT_NE(ui::heldImage(*ui::requirePart<platform::DisplayObjectContainer>(*winner, "MCHead")),
            nullptr);
}

TEST_F(FamilyWarBettingTest, APairsButtonsAskForThePairAndTheAnswerOpensTheBetDialog) {
  // Eight families with two wins each all stand in the third round, so its second pair is F2
  // against F3, GUIDs e2 and e3.
  pushBracket(7, {2, 2, 2, 2, 2, 2, 2, 2});
  tap(part("line4_2", "otherView"));
  auto asked = sent(150, kViewFrame);
  ASSERT_EQ(asked.size(), 1u);
  // Each read moves on through the same body, so these two lines check the order of the pair as
  // well as its members.
  EXPECT_EQ(readGuid(asked[0]), "00000000000000e2");
  EXPECT_EQ(readGuid(asked[0]), "00000000000000e3");
  game.send(support::replyFrame(151, WarBody::pairInfo(0, 0).bytes()));
  const auto dialog = view->familyWarGuess();
  ASSERT_TRUE(waitFor([&] { return dialog->inStage(); }));
  // Flag 1 marks a dialog opened to look, and its guess button is hidden. Step 3 is the round of
  // the tapped clip, not the fourth round that phase 7 has reached.
  EXPECT_EQ(dialog->flag, 1);
  EXPECT_EQ(dialog->warStep, 3);
  EXPECT_FALSE(dialog->getControlByName("guess")->visible());

  // A round-1 guess button asks with flag 0 and round 1; a bye keeps no line of the pair
  // shown before.
  loop.advance(250);
  pushBracket(1, {0, 0, 0, 0, 0});
  EXPECT_EQ(shown("line16_3"), "lineA");
  EXPECT_EQ(shown("line16_2"), "guess");
  tap(part("line16_2", "guess"));
  asked = sent(150, kViewFrame);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(readGuid(asked[0]), "00000000000000e2");
  EXPECT_EQ(readGuid(asked[0]), "00000000000000e3");
  // No second reply has been sent here: the tap itself sets the dialog's flag and round.
  EXPECT_EQ(dialog->flag, 0);
  EXPECT_EQ(dialog->warStep, 1);
}

TEST_F(FamilyWarBettingTest, TheRecordAndTheRulesOpenOverTheFrameAndCloseAlone) {
  pushBracket(7, {3, 3});
  tap(ui::requirePart(*window()->frame(), "_record"));
  // The size is 7 bytes of frame header and 20 of body.
  auto asked = sent(175, 7 + 20);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(readGuid(asked[0]), kPlayer);
  game.send(support::replyFrame(176, WarBody::record(1, 1, 20, "X").bytes()));
  ASSERT_TRUE(waitFor([&] { return window()->recordPanel() != nullptr; }));
  // Held so that its parent can still be examined after the panel is closed.
  const auto record = window()->recordPanel()->Instance();
  EXPECT_EQ(record->parent(), window()->frame());
  // The round name comes from the bracket push of phase 7, the rest from reply 176. A text field
  // returns plain text, so the colour markup around the amount does not appear.
  EXPECT_EQ(ui::requirePart<platform::TextField>(*record, "_txt")->text(),
            "半强赛      下注【X】20元宝,等待结果中...");
  tap(ui::requirePart(*record, "_close"));
  EXPECT_EQ(record->parent(), nullptr);

  tap(ui::requirePart(*window()->frame(), "_rule"));
  const auto rules = window()->rulePanel()->Instance();
  ASSERT_EQ(rules->parent(), window()->frame());
  // The search starts in the rules panel, so it finds that box's control and leaves the frame's
  // own one untouched.
  tap(closeControl(*rules));
  EXPECT_EQ(rules->parent(), nullptr);
  EXPECT_TRUE(bracket()->inStage());
}

TEST_F(FamilyWarBettingTest, ClosingTheFrameClosesTheBetDialogAndUnhooksTheBracketPush) {
  pushBracket(1, {0, 0});
  // The dialog's pair data arrives before it is shown.
  push(Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO, WarBody::pairInfo(0, 0));
  view->familyWarGuess()->show();
  ASSERT_TRUE(waitFor([&] { return view->familyWarGuess()->inStage(); }));
  ASSERT_TRUE(bracket()->inStage());

  tap(closeControl(*window()->frame()));
  EXPECT_FALSE(bracket()->inStage());
  EXPECT_EQ(window(), nullptr);
  EXPECT_FALSE(view->familyWarGuess()->inStage());
  // Sent directly, because the pushBracket helper asserts that the window opens and here it must
  // stay closed.
  push(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, WarBody::bracket(1, {0, 0}));
  EXPECT_FALSE(bracket()->inStage());
}

TEST_F(FamilyWarBettingTest, DraggingMovesTheViewportTwiceThePointersTravelWithinTheContent) {
  pushBracket(1, {0, 0});
  const auto& viewport = window()->viewport();
  // Stage coordinates of a point 5 pixels inside the content, so the press lands on the window
  // wherever it stands.
  const auto origin = window()->Instance()->localToGlobal({5, 5});
  stage->input().pointerDown(origin.x, origin.y);
  stage->input().pointerMove(origin.x - 10, origin.y);
  // Dragging left moves the view right, doubled: 10 pixels of pointer give an offset of 20.
  EXPECT_EQ(viewport.offset(), (platform::Point{20, 0}));
  stage->input().pointerMove(origin.x - 1000, origin.y + 1000);
  const auto mask = ui::requirePart(*window()->frame(), "_mask");
  // Both axes meet a limit: the doubled leftward travel stops at the content width minus the mask
  // width, and dragging down would give a negative offset, so it stays at 0.
  EXPECT_EQ(viewport.offset(), (platform::Point{viewport.contentWidth() - mask->width(), 0}));
  stage->input().pointerUp(origin.x - 1000, origin.y + 1000);
  // After the release, pointer movement must leave the offset alone.
  stage->input().pointerMove(origin.x, origin.y);
  EXPECT_EQ(viewport.offset().x, viewport.contentWidth() - mask->width());
}

}  // namespace
}  // namespace familywar
