/*
 * Checks what the boss panel displays for the values handed to it: the life bar, the kill reward,
 * the damage ranking and the revive countdown. The fixture puts the panel's movie into the package
 * and loads it before it builds the panel, which takes its named parts from that movie. The tests
 * then call the setters or click a part, and read the text, frame or visibility back from the
 * parts by name.
 */
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/utils/LangManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "timedevent/MCBossKill.h"
#include "timedevent/WorldBossMapUI.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace timedevent {
namespace {

// The boss panel over its built stand-in movie, on the manual clock.
class WorldBossMapUITest : public shell::testing::WindowFixture {
 protected:
  WorldBossMapUITest() {
    const std::string movie =
        std::string("assets/") + WorldBossMapUI::FILE + launcher::URI::MOVIE_SUFFIX;
    inPackage(movie, readFile(std::string(VORN_ASSET_DIR) + "/" + movie));
    // The damage lines are templates filled with damage, rate and money in that order; 1137
    // replaces the own line while there is no damage.
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="1137"><text><![CDATA[尚未造成伤害]]></text></Lang>
      <Lang id="1138"><text><![CDATA[$<1>($<2>%) $<3>]]></text></Lang>
      <Lang id="1139"><text><![CDATA[我 $<1>($<2>%) $<3>]]></text></Lang>
      <Lang id="1935"><text><![CDATA[秒后复活]]></text></Lang>
    </Langs></Language>)"));
    EXPECT_TRUE(loadResources({WorldBossMapUI::ASSET}));
    panel = std::make_shared<WorldBossMapUI>();
  }
  // The panel is released before the base fixture that it was built on is torn down.
  ~WorldBossMapUITest() override { panel.reset(); }

  platform::DisplayObjectContainerPtr part(const char* name) {
    return ui::requirePart<platform::DisplayObjectContainer>(*panel, name);
  }
  std::string text(const platform::DisplayObjectContainer& parent, const char* name) {
    return ui::requirePart<platform::TextField>(parent, name)->text();
  }
  void click(const platform::DisplayObjectContainer& parent, const char* name) {
    // The second argument makes the click bubble, so a listener on a container above the part
    // hears it too.
    platform::MouseEvent click(platform::MouseEvent::CLICK, true);
    ui::requirePart(parent, name)->dispatchEvent(click);
  }
  std::string rankHtml() {
    return ui::requirePart<platform::TextField>(*panel->rank(), "TFName")->htmlText();
  }

  std::shared_ptr<WorldBossMapUI> panel;
};

TEST_F(WorldBossMapUITest, TheLifeBarKeepsItsFramesWithinOneTo201) {
  // The frame is 1 + 200 * life / full life, held within 1 and 201, so 500 of 1000 gives 101. A
  // full life of 0 counts as 1, which avoids dividing by zero. Negative life is shown as 0, but
  // life above the full value keeps its number while the bar stops. The last case passes the
  // 32-bit range when multiplied by 200.
  const struct {
    int lifeMax, life, frame;
    const char* health;
  } cases[] = {{0, 0, 1, "0/1"},
               {1000, -5, 1, "0/1000"},
               {1000, 1000, 201, "1000/1000"},
               {1000, 500, 101, "500/1000"},
               {1000, 5000, 201, "5000/1000"},
               {2000000000, 2000000000, 201, "2000000000/2000000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.health);
    // The full life goes in first, so that lift() works out the bar against this case's value and
    // not the previous one.
    panel->liftMax(c.lifeMax);
    panel->lift(c.life);
    const auto head = part("_MCHead");
    EXPECT_EQ(ui::requirePart<platform::MovieClip>(*head, "MCLift")->currentFrame(), c.frame);
    EXPECT_EQ(text(*head, "TFHealth"), c.health);
  }
}

TEST_F(WorldBossMapUITest, TheKillRewardIsShownInTenThousandsOnlyAboveOne) {
  // 10000 itself stays a plain number. Above it the amount is divided by 10000 without trailing
  // zeros, so 25000 becomes 2.5W.
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {10000, "10000"}, {10001, "1.0001W"}, {25000, "2.5W"}};
  for (const auto& [money, shown] : cases) {
    panel->reset();
    panel->killmoney(money);
    EXPECT_TRUE(part("_killtip")->visible());
    EXPECT_EQ(ui::requirePart<ui::Label>(*part("_killtip"), "_money")->text(), shown);
  }
}

TEST_F(WorldBossMapUITest, TheRankingShowsTheOwnLineAndTenEscapedRowsInTheirColours) {
  // The first row is the own player's and the ranked ones follow, so thirteen rows go in and p11
  // and p12 must be missing. The first ranked name holds markup to show that it is escaped.
  std::vector<HurtRow> rows{{"我", 0, "0.00", "0"}};
  for (int i = 1; i <= 12; ++i) {
    rows.push_back({i == 1 ? "<b>甲</b>" : "p" + std::to_string(i), 100 - i, "1.00", "9"});
  }
  panel->killRank(rows);
  const std::string html = rankHtml();
  EXPECT_NE(html.find("尚未造成伤害"), std::string::npos) << "an own row without damage";
  EXPECT_NE(html.find("&lt;b&gt;甲&lt;/b&gt;"), std::string::npos) << html;
  EXPECT_NE(html.find("10. p10"), std::string::npos);
  EXPECT_EQ(html.find("p11"), std::string::npos) << "rows past ten are left out";
  std::string lower = html;
  // The colours are compared in lower case because the markup may write hex digits either way. The
  // cast is needed since tolower() is undefined for the negative chars that UTF-8 bytes can
  // become.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* colour : {"#ffcc33", "#0099ff", "#009900", "#ffffff"}) {
    EXPECT_NE(lower.find(colour), std::string::npos) << colour << " in " << html;
  }

  panel->killRank({{"我", 42, "5.00", "7"}});
  EXPECT_NE(rankHtml().find("我 42(5.00%) 7"), std::string::npos) << rankHtml();
  // With no rows at all there is no own row to read, and the line falls back to the text for no
  // damage.
  panel->killRank({});
  EXPECT_NE(rankHtml().find("尚未造成伤害"), std::string::npos) << "no own row";
}

TEST_F(WorldBossMapUITest, TheRankingToggleOpensAndClosesTheList) {
  EXPECT_FALSE(panel->rankOpen());
  const auto toggle = ui::requirePart<platform::MovieClip>(*panel, "_btnRank");
  click(*panel->content(), "_btnRank");
  EXPECT_TRUE(panel->rankOpen());
  // The button shows its state by its frame, 2 for open and 1 for closed, so it has to change
  // together with the list.
  EXPECT_EQ(toggle->currentFrame(), 2);
  click(*panel->content(), "_btnRank");
  EXPECT_FALSE(panel->rankOpen());
  EXPECT_EQ(toggle->currentFrame(), 1);
}

TEST_F(WorldBossMapUITest, TheReviveCountdownRoundsTheSecondsAndHidesThePanelAtItsMoment) {
  int revives = 0;
  panel->onFuHuo([&] { ++revives; });
  const auto fuhuo = part("_mcFuHuo");
  // A moment equal to the present already counts as past.
  panel->fuHuoLeftTime(loop.getTimer());
  EXPECT_FALSE(panel->counting()) << "a moment already past starts nothing";

  panel->visibleMcFuHuo(true);
  // Seconds are rounded to the nearest: 2600 ms show as 3, and after one second 1600 ms show as 2.
  // The 2000 ms further down pass the end by 400 ms, and the panel hides itself.
  panel->fuHuoLeftTime(loop.getTimer() + 2600);
  EXPECT_EQ(text(*fuhuo, "_txt"), "3秒后复活");
  loop.advance(1000);
  EXPECT_EQ(text(*fuhuo, "_txt"), "2秒后复活");
  click(*fuhuo, "_btn");
  EXPECT_EQ(revives, 1);
  loop.advance(2000);
  EXPECT_FALSE(fuhuo->visible());
  EXPECT_FALSE(panel->counting());
}

}  // namespace
}  // namespace timedevent
