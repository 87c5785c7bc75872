/*
 * Drives the family creation window and its logo picker from the tap to the request, and from the
 * server's result back to the window. The window opens first and the picker joins it after a
 * delay, so tests call open() before they touch either. A tap on _ok runs the checks, then asks
 * the price, and only a Yes sends the request. The last two tests look at closing before the delay
 * is over and at the picker used alone in its own frame.
 */
#include <string>

#include <gtest/gtest.h>

#include "FamilyCreateFixture.h"
#include "family/FamilyCreate.h"
#include "family/FamilyCreateView.h"
#include "family/FamilySignSelect.h"
#include "family/FamilySignSelectView.h"
#include "family/MyFamilyView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "support/Leftovers.h"
#include "ui/Image.h"

namespace family {
namespace {

class FamilyCreateViewTest : public testing::FamilyCreateFixture {
 protected:
  std::shared_ptr<FamilyCreateView> creation() { return view->familycreate(); }
  // Null once the window is closed, like picker() below, so both are fetched anew at each use
  // instead of being kept.
  std::shared_ptr<FamilyCreate> window() { return creation()->layoutObject(); }
  std::shared_ptr<FamilySignSelect> picker() { return view->familysign()->layoutObject(); }

  // Opens the window and lets the picker join it.
  void open() {
    creation()->show();
    ASSERT_TRUE(waitFor([&] { return creation()->inStage(); }));
    // The picker is put in by a delayed call, so time has to move on before waiting for it can
    // succeed.
    loop.advance(FamilyCreateView::SIGN_DELAY_MS);
    ASSERT_TRUE(waitFor([&] { return picker() != nullptr; }));
  }
  void create(const std::string& name) {
    window()->nameField()->setText(name);
    tap(window()->getChild("_ok"));
  }
  // Logos are numbered from 1 as in the request, while the list starts at 0.
  void chooseLogo(int logo) { tap(picker()->signs().at(logo - 1)); }
  // Answers the price question with Yes and returns the create request's body.
  platform::ByteArray confirmAndSend() {
    answerAlert("_yes");
    const auto sent = requests(kCreate);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.at(0).number, 770);
    return sent.at(0).body;
  }
};

TEST_F(FamilyCreateViewTest, ChecksRunInOrderAndTheFirstFailureSendsNothing) {
  const struct {
    const char* name;
    const char* family;
    int level;
    int gold;
    const char* tip;
  } cases[] = {
      {"坏蛋家族", kFamily, kLevel - 1, 0, "名字中含有非法字符"},
      {"", kFamily, kLevel - 1, 0, "你已经加入了家族"},
      {"", kNoFamily, kLevel - 1, 0, "等级不足，无法创建家族"},
      {"", kNoFamily, kLevel, kCostGold - 1, "元宝不足"},
      {"", kNoFamily, kLevel, kCostGold, "家族名称须为1到6个字"},
      {"一二三四五六七", kNoFamily, kLevel, kCostGold, "家族名称须为1到6个字"},
  };
  open();
  for (const auto& [name, family, level, gold, tip] : cases) {
    SCOPED_TRACE(tip);
    role().familyid = family;
    role().level = level;
    role().gold = gold;
    create(name);
    EXPECT_TRUE(lastTipIs(tip));
    // A failed check must stop before the price question as well as before the request.
    EXPECT_EQ(alertText(), "(no box)");
  }
  expectNothingSent();
  EXPECT_TRUE(creation()->inStage());
}

TEST_F(FamilyCreateViewTest, ExactlyThePriceAndLevelPassToThePriceQuestion) {
  open();
  // Everything sits on its limit: six characters, level 10 and 100 gold, which are the fixture's
  // starting values.
  create("一二三四五六");
  EXPECT_TRUE(tips.empty());
  EXPECT_EQ(alertText(), "创建家族需要100元宝");
  answerAlert("_no");
  expectNothingSent();

  create("一二三四五六");
  platform::ByteArray body = confirmAndSend();
  // The 40 bytes are the operation number, a name field of 32 and the logo. The six characters
  // fill 18 bytes of the field and zeros the rest. No logo was tapped, so the last integer is the
  // default, 1.
  ASSERT_EQ(body.length(), 40u);
  EXPECT_EQ(body.readInt(), 9);
  EXPECT_EQ(body.readUTFBytes(32), "一二三四五六");
  EXPECT_EQ(body.readInt(), 1);
}

TEST_F(FamilyCreateViewTest, ThePriceLineAndTheLogosStandAsBuilt) {
  open();
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(window()->getChild("_tip"))->text(),
            "创建家族需要100元宝");
  EXPECT_EQ(window()->nameField()->maxChars(), 6);
  // The picker stands inside the window, without its own frame.
  EXPECT_FALSE(view->familysign()->inStage());
  EXPECT_TRUE(window()->signLayer()->contains(picker()->content().get()));
  EXPECT_FALSE(picker()->getChild("_bg")->visible());
  const auto& signs = picker()->signs();
  ASSERT_EQ(signs.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    // Two rows of five at a spacing of 110: index 7, for example, stands at x 220 and y 110.
    EXPECT_EQ(signs[i]->x(), (i % 5) * 110) << i;
    EXPECT_EQ(signs[i]->y(), i < 5 ? 0 : 110) << i;
    EXPECT_EQ(signs[i]->url, launcher::URI::familyIconUrl() + std::to_string(i + 1) + ".jpg");
  }
  EXPECT_EQ(picker()->light()->x(), 0);
  EXPECT_EQ(picker()->light()->y(), 0);
}

TEST_F(FamilyCreateViewTest, TheLastLogoChosenIsSentAndHighlighted) {
  open();
  chooseLogo(7);
  chooseLogo(3);
  // Logo 3 has index 2, and 2 * 110 is 220. The highlight has left logo 7, which stands in the
  // second row.
  EXPECT_EQ(picker()->light()->x(), 220);
  EXPECT_EQ(picker()->light()->y(), 0);
  create("家族");
  platform::ByteArray body = confirmAndSend();
  // Skips the operation number (4) and the name (32) to reach the logo.
  body.setPosition(36);
  EXPECT_EQ(body.readInt(), 3);
}

TEST_F(FamilyCreateViewTest, OnlyACreationResultEndsTheWaitAndSuccessClosesTheWindow) {
  open();
  create("家族");
  confirmAndSend();
  ASSERT_TRUE(creation()->waiting());
  // Another operation's result first: the window goes on waiting.
  result(44);
  EXPECT_TRUE(creation()->waiting());
  EXPECT_TRUE(creation()->inStage());
  // A refusal ends the wait and keeps the window with its name.
  result(5);
  EXPECT_FALSE(creation()->waiting());
  EXPECT_TRUE(creation()->inStage());
  EXPECT_EQ(window()->nameField()->text(), "家族");

  loop.advance(250);
  tap(window()->getChild("_ok"));
  confirmAndSend();
  // Only a result with code 0 carries a guid, which the player then has as the family id.
  result(0, kFamily);
  EXPECT_FALSE(creation()->waiting());
  EXPECT_FALSE(creation()->inStage());
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(picker(), nullptr);
  EXPECT_EQ(role().familyid, kFamily);
  // The own family window takes its place and asks for the new family's detail and members.
  ASSERT_TRUE(waitFor([&] { return view->myFamily()->inStage(); }));
  const auto asked = requests(2 * kGuid);
  ASSERT_EQ(asked.size(), 2u);
  for (auto request : asked) {
    // Past the operation number lies the guid. Both requests must name the new family, and their
    // order is left open.
    request.body.setPosition(4);
    EXPECT_EQ(request.body.readUTFBytes(20), kFamily);
  }
}

TEST_F(FamilyCreateViewTest, ClosingBeforeThePickerJoinsLeavesNoDelayBehind) {
  // A first opening loads the movies; the measure is taken once they are there.
  open();
  creation()->close();
  loop.advance(200);
  const support::Leftovers before = support::leftovers(*stage);

  creation()->show();
  // No wait is needed here, because the movies are already loaded. The cancel comes before any
  // time has passed, so the picker's delayed call is still pending when the window closes.
  ASSERT_TRUE(creation()->inStage());
  tap(window()->getChild("_cancel"));
  EXPECT_FALSE(creation()->inStage());
  loop.advance(200);
  EXPECT_EQ(picker(), nullptr);
  EXPECT_FALSE(view->familysign()->inStage());
  EXPECT_EQ(support::leftovers(*stage), before);
}

TEST_F(FamilyCreateViewTest, TheFramedPickerIsAToggleAndItsFrameClosesIt) {
  const auto sign = view->familysign();
  sign->viewCreate = false;
  sign->bShowBg = true;
  sign->show();
  ASSERT_TRUE(waitFor([&] { return sign->inStage(); }));
  EXPECT_TRUE(picker()->getChild("_bg")->visible());
  // A choice for the own family window reaches no creation window; that window closes the
  // picker.
  chooseLogo(4);
  // The creation window was never opened in this test, so a choice must neither need it nor build
  // it.
  EXPECT_EQ(creation()->layoutObject(), nullptr);
  EXPECT_FALSE(sign->inStage());
  EXPECT_EQ(picker(), nullptr);
  sign->show();
  ASSERT_TRUE(waitFor([&] { return sign->inStage(); }));
  sign->show();
  EXPECT_FALSE(sign->inStage());
  EXPECT_EQ(picker(), nullptr);

  sign->show();
  ASSERT_TRUE(waitFor([&] { return sign->inStage(); }));
  const auto frame =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(picker()->getChild("_bg"));
  ASSERT_TRUE(frame);
  // The event starts at the inner _win and is marked as bubbling, so it can be heard further up.
  frame->getChildByName("_win")->dispatchEvent(platform::Event(platform::Event::CLOSE, true));
  EXPECT_FALSE(sign->inStage());
  EXPECT_EQ(picker(), nullptr);
}

}  // namespace
}  // namespace family
