/*
 * Drives the family war HUD through its public calls on a hand-advanced clock and reads the
 * results back from the named parts of its movie. The fixture packs the movie and sets the
 * language texts before it builds the HUD, since the HUD's fields and wording come from them. The
 * countdown and health bar tests run tables of cases, while the other two follow one fixed
 * sequence of calls.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/utils/LangManager.h"
#include "familywar/FamilyWarMsg.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace familywar {
namespace {

// The battle HUD over its built stand-in movie, on the manual clock.
class FamilyWarMsgTest : public shell::testing::WindowFixture {
 protected:
  FamilyWarMsgTest() {
    const std::string movie =
        std::string("assets/") + FamilyWarMsg::FILE + launcher::URI::MOVIE_SUFFIX;
    inPackage(movie, readFile(std::string(VORN_ASSET_DIR) + "/" + movie));
    // The $<1> in a text gives way to the value shown: 4050 with 00:01:29 reads "备战 00:01:29".
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="1546"><text><![CDATA[级]]></text></Lang>
      <Lang id="4050"><text><![CDATA[备战 $<1>]]></text></Lang>
      <Lang id="4051"><text><![CDATA[战斗 $<1>]]></text></Lang>
      <Lang id="4052"><text><![CDATA[已结束]]></text></Lang>
      <Lang id="4053"><text><![CDATA[人数 $<1>]]></text></Lang>
    </Langs></Language>)"));
    EXPECT_TRUE(loadResources({FamilyWarMsg::ASSET}));
    hud = std::make_shared<FamilyWarMsg>();
  }
  ~FamilyWarMsgTest() override { hud.reset(); }

  std::string text(const char* name) {
    return ui::requirePart<platform::TextField>(*hud, name)->text();
  }
  platform::DisplayObjectContainerPtr head(const char* name) {
    return ui::requirePart<platform::DisplayObjectContainer>(*hud, name);
  }
  // The parameter hides the method of the same name, hence this->head.
  std::string headText(const char* head, const char* name) {
    return ui::requirePart<platform::TextField>(*this->head(head), name)->text();
  }
  int barFrame(const char* head) {
    return ui::requirePart<platform::MovieClip>(*this->head(head), "MCLift")->currentFrame();
  }
  // The listener runs inside dispatchEvent, so a test can check its effect without advancing the
  // loop.
  void clickLeave() {
    platform::MouseEvent click(platform::MouseEvent::CLICK, true);
    ui::requirePart(*hud, "_BtnOut")->dispatchEvent(click);
  }

  std::shared_ptr<FamilyWarMsg> hud;
};

TEST_F(FamilyWarMsgTest, TheCountdownShowsTheServersTimeLessOneAndStopsAtItsEnd) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, so the HUD and the clock are handed in.
    std::function<void(FamilyWarMsg&, platform::Loop&)> run;
    std::string time;
    bool ticking;
  };
  const Case cases[] = {
      {"toWait(90), 1 s",
       [](FamilyWarMsg& h, platform::Loop& l) {
         h.toWait(90);
         l.advance(999);
         EXPECT_EQ(ui::requirePart<platform::TextField>(h, "_TFTime")->text(), "")
             << "nothing is written before the first tick";
         l.advance(1);
       },
       "备战 00:01:29", true},
      {"toWait(2) runs out",
       [](FamilyWarMsg& h, platform::Loop& l) {
         // The ticks show 00:00:01 and then 00:00:00; the other three seconds prove that the timer
         // has stopped and the text stays.
         h.toWait(2);
         l.advance(5000);
       },
       "备战 00:00:00", false},
      {"toWar(0) mid-countdown",
       [](FamilyWarMsg& h, platform::Loop& l) {
         h.toWait(90);
         l.advance(3000);
         // Zero seconds means the war is over: the preparation timer has to stop too, or its next
         // tick would overwrite the closing text.
         h.toWar(0);
         l.advance(5000);
       },
       "已结束", false},
      {"the war countdown runs out on its own timer",
       [](FamilyWarMsg& h, platform::Loop& l) {
         // One tick leaves 3661 seconds, which is 1 hour, 1 minute and 1 second, so each part of
         // the clock is filled.
         h.toWar(3662);
         l.advance(1000);
         EXPECT_EQ(ui::requirePart<platform::TextField>(h, "_TFTime")->text(), "战斗 01:01:01");
         h.toWar(2);
         l.advance(4000);
       },
       "战斗 00:00:00", false},
      {"a later toWait restarts the preparation",
       [](FamilyWarMsg& h, platform::Loop& l) {
         h.toWar(0);
         h.toWait(10);
         l.advance(1000);
       },
       "备战 00:00:09", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new HUD per case starts with an empty time field and no running timer, which the first
    // case relies on.
    hud = std::make_shared<FamilyWarMsg>();
    c.run(*hud, loop);
    EXPECT_EQ(text("_TFTime"), c.time);
    EXPECT_EQ(hud->ticking(), c.ticking);
  }
}

// The expected frames follow 1 + hp × 200 / maxHp, rounded down and held between 1 and 201. So 999
// of 1000 gives 199 + 1 = 200, 1 of 1000 stays on frame 1, and a maximum of zero also shows frame
// 1.
TEST_F(FamilyWarMsgTest, TheHealthBarFrameFollowsTheShareOfHealthWithinItsFrames) {
  struct Case {
    int hp, maxHp, frame;
  };
  const Case cases[] = {
      {500, 1000, 101},
      {0, 1000, 1},
      {1000, 1000, 201},
      {1, 1000, 1},
      {999, 1000, 200},
      {-5, 1000, 1},
      {50, 0, 1},
      {1500, 1000, 201},
      // hp × 200 passes the int range here.
      {2000000000, 2000000000, 201},
      {1000000000, 2000000000, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.maxHp));
    hud->updateLeftGuard(c.hp, c.maxHp);
    // The right side gets the remaining health, so in most rows a mix-up of the two panels would
    // show.
    hud->updateRightGuard(c.maxHp - c.hp, c.maxHp);
    // The text keeps the raw numbers even where the bar is clamped, as in "1500/1000" or
    // "-5/1000".
    EXPECT_EQ(headText("_MCHead0", "TFHealth"),
              std::to_string(c.hp) + "/" + std::to_string(c.maxHp));
    EXPECT_EQ(barFrame("_MCHead0"), c.frame);
  }
  // 250 × 200 / 1000 is 50, so frame 51; the left bar still stands at 101 from the last row.
  hud->updateRightGuard(250, 1000);
  EXPECT_EQ(barFrame("_MCHead1"), 51);
  EXPECT_EQ(barFrame("_MCHead0"), 101) << "the other panel keeps its bar";
}

// Name and level arrive in separate calls but share one field, with text 1546 after the level.
// Markup in a name must appear literally, a level may be a number or a string, and a count of 0 is
// written out.
TEST_F(FamilyWarMsgTest, NamesLevelsAndCountsFillTheirSidesAsPlainText) {
  hud->leftName("<b>守护</b>");
  hud->leftLevel(30);
  hud->rightName("神兽");
  hud->rightLevel("31");
  hud->leftNum(12);
  hud->rightNum(0);
  EXPECT_EQ(headText("_MCHead0", "TFName"), "<b>守护</b> 30级");
  EXPECT_EQ(headText("_MCHead1", "TFName"), "神兽 31级");
  EXPECT_EQ(text("_TFMSG0"), "人数 12");
  EXPECT_EQ(text("_TFMSG1"), "人数 0");
}

TEST_F(FamilyWarMsgTest, TheLeaveButtonCallsBackUntilReset) {
  int left = 0;
  hud->onCancel([&] { ++left; });
  clickLeave();
  EXPECT_EQ(left, 1);

  // Gives reset a running timer to stop. It is reset before the first tick, so the time field is
  // still empty.
  hud->toWait(30);
  hud->reset();
  EXPECT_FALSE(hud->ticking());
  clickLeave();
  // Long enough for three ticks, had the timer survived.
  loop.advance(3000);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(text("_TFTime"), "") << "the reset timer writes nothing";
}

}  // namespace
}  // namespace familywar
