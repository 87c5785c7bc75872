/*
 * Puts the bet dialog on screen by pushing a pair reply, setting its flag and war step and showing
 * it, then taps parts found by name. Results are read back from the text on the parts, from the
 * alert and tips of the fixture, or from the frames of request 152. The flag and step decide what
 * is offered: flag 1 shows the pair without stake controls, flag 0 offers a stake in rounds 1 to 3
 * but none in round 4.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "WarWindowFixture.h"
#include "family/FamilyViewInfoView.h"
#include "familywar/FamilyWarGuess.h"
#include "familywar/FamilyWarGuessView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/ClickItem.h"
#include "ui/Menu.h"
#include "ui/SymbolParts.h"

namespace familywar {
namespace {

using testing::kFamilyA;
using testing::kFamilyB;
using testing::WarBody;

// The bet dialog over the pair of the last reply 151: family A 甲 (logo 3, level 4, 20
// members, 7 ingots staked), family B 乙 (logo 5, level 2, 9 members).
class FamilyWarGuessTest : public testing::WarWindowFixture {
 protected:
  ~FamilyWarGuessTest() override {
    // The dialog is reached through the view, so it has to be cleared before the view is released.
    dialog()->clear();
    view.reset();
  }

  std::shared_ptr<FamilyWarGuessView> dialog() { return view->familyWarGuess(); }
  std::shared_ptr<FamilyWarGuess> window() { return dialog()->layoutObject(); }
  // The reply goes in before show(), so the pair is known when the dialog appears. Calling it on
  // an open dialog is allowed and acts as a second reply.
  void open(int flag, int step, std::uint32_t silverA = 120000) {
    push(Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO, WarBody::pairInfo(silverA, 9999));
    dialog()->flag = flag;
    dialog()->warStep = step;
    dialog()->show();
    ASSERT_TRUE(waitFor([&] { return dialog()->inStage(); }));
  }
  platform::DisplayObjectPtr part(const std::string& name) {
    return dialog()->getControlByName(name);
  }
  std::string text(const std::string& name) { return text(part(name)); }
  static std::string text(const platform::DisplayObjectPtr& part) {
    // A null part or one that is no text field gives "(no field)", which shows up as a plain
    // mismatch in the test.
    const auto field = std::dynamic_pointer_cast<platform::TextField>(part);
    return field ? field->text() : "(no field)";
  }
  std::string detail(const char* clip, const char* name) {
    return text(ui::requirePart(
        *std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part(clip)), name));
  }
  bool logoShown(const char* holder) {
    return ui::heldImage(*std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
               part(holder))) != nullptr;
  }
  void chooseSilver() {
    // The menu joins the stage only after this tap, so its entry "1", the silver one, cannot be
    // picked earlier.
    tap(part("sbOption"));
    ASSERT_TRUE(window()->menuHolder()->parent());
    tap(window()->menu()->getChildByName("1"));
  }
  // The bet the client sent: family GUID, currency, amount.
  void expectBet(const std::string& family, int currency, int amount) {
    auto bets = sent(152, kGuessFrame);
    ASSERT_EQ(bets.size(), 1u);
    // Each read moves on through the frame, so the three checks must keep the order GUID, byte,
    // int.
    EXPECT_EQ(readGuid(bets[0]), family);
    EXPECT_EQ(bets[0].readByte(), currency);
    EXPECT_EQ(bets[0].readInt(), amount);
  }
};

TEST_F(FamilyWarGuessTest, FromAViewButtonItShowsBothFamiliesAndTheirPotsWithoutStakeControls) {
  open(1, 3);
  EXPECT_EQ(text("nameA"), "甲");
  EXPECT_EQ(text("nameB"), "乙");
  EXPECT_TRUE(logoShown("iconA"));
  EXPECT_TRUE(logoShown("iconB"));
  EXPECT_EQ(detail("detailA", "level"), "等级4");
  EXPECT_EQ(detail("detailA", "memberCount"), "人数20");
  // 120000 silver is 12 ten-thousands; 9999 is none.
  EXPECT_EQ(detail("detailA", "price"), "奖池12万银币\n7元宝");
  EXPECT_EQ(detail("detailB", "price"), "奖池0万银币\n0元宝");
  EXPECT_FALSE(part("sbOption")->visible());
  EXPECT_FALSE(part("guess")->visible());
  // Tapped although hidden: even then no request may go out.
  tap(part("guess"));
  expectNothingSent();
}

TEST_F(FamilyWarGuessTest, UntouchedTheBetIsTheRoundsIngotStakeOnFamilyAAfterAYes) {
  open(0, 2);
  EXPECT_TRUE(part("guess")->visible());
  EXPECT_EQ(text("optionResult"), "20元宝");
  tap(part("guess"));
  EXPECT_EQ(alertText(), "确定花费20元宝下注吗？");
  answerAlert("_no");
  expectNothingSent();
  EXPECT_TRUE(dialog()->inStage());

  tap(part("guess"));
  answerAlert("_yes");
  expectBet(kFamilyA, 1, 20);
  EXPECT_FALSE(dialog()->inStage());
  // Closing after the bet also gives up the layout, so later code has to fetch window() anew.
  EXPECT_EQ(window(), nullptr);
}

TEST_F(FamilyWarGuessTest, TheSilverEntryOnFamilyBSendsTheRowsMoneyWithoutAQuestion) {
  open(0, 2);
  chooseSilver();
  EXPECT_EQ(text("optionResult"), "2万银币");
  EXPECT_EQ(window()->menuHolder()->parent(), nullptr);
  tap(part("RBB"));
  tap(part("guess"));
  EXPECT_EQ(alertText(), "(no box)");
  // The amount travels in ten-thousands: the label 2万银币 goes out as 2, not as 20000.
  expectBet(kFamilyB, 0, 2);
  EXPECT_FALSE(dialog()->inStage());
}

TEST_F(FamilyWarGuessTest, ABalanceBelowTheStakeOrARoundWithoutAStakeRowSendsNoBet) {
  // One ingot short, so the refusal comes before the question and no box opens.
  gold = 9;  // round 1 stakes 10 ingots
  open(0, 1);
  tap(part("guess"));
  EXPECT_EQ(alertText(), "(no box)");
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find("元宝不足"), std::string::npos);

  // One coin below the 20000 that the row costs.
  silver = 19'999;  // round 2 stakes 2万 silver
  open(0, 2);
  chooseSilver();
  tap(part("guess"));
  EXPECT_NE(tips.back().find("银币不足"), std::string::npos);
  EXPECT_TRUE(dialog()->inStage());

  open(0, 4);  // no stake row: no stake and no bet offered
  EXPECT_FALSE(part("sbOption")->visible());
  EXPECT_FALSE(part("guess")->visible());
  EXPECT_EQ(text("optionResult"), "");
  tap(part("guess"));
  expectNothingSent();
}

TEST_F(FamilyWarGuessTest, ANewPairWhileOpenResetsTheStakeAndReopeningStartsOnFamilyA) {
  open(0, 2);
  chooseSilver();
  tap(part("RBB"));
  // Silver was chosen in round 2; the new pair falls back to ingots, now the 50 of round 3, and
  // 50000 silver reads as 5万.
  open(0, 3, 50000);  // reply 151 again while open
  EXPECT_EQ(text("optionResult"), "50元宝");
  EXPECT_EQ(detail("detailA", "price"), "奖池5万银币\n7元宝");
  ASSERT_TRUE(window()->stake());
  EXPECT_EQ(window()->stake()->currency, FamilyWarGuess::INGOTS);

  dialog()->close();
  open(0, 3);
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::ClickItem>(part("RBA"))->checked());
  EXPECT_FALSE(std::dynamic_pointer_cast<ui::ClickItem>(part("RBB"))->checked());
}

TEST_F(FamilyWarGuessTest, LookUpOpensTheFamilyInfoOfThatSide) {
  open(1, 1);
  // The button is sought inside detailB, so the GUID checked below belongs to family B.
  tap(ui::requirePart(*std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part("detailB")),
                      "lookup"));
  EXPECT_EQ(view->familyinfoview()->guid, kFamilyB);
}

}  // namespace
}  // namespace familywar
