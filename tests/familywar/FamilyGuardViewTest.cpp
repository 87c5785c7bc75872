#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OwnFamilyFixture.h"
#include "battle/MonsterType.h"
#include "core/mvc/window/View.h"
#include "familywar/FamilyGuard.h"
#include "familywar/FamilyGuardType.h"
#include "familywar/FamilyGuardView.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace familywar {
namespace {

using family::Family;
using family::testing::Detail;

// The guardian window over its stand-in movie, with the own family's record from a loopback
// server. Rows: levels 3 and 4, a second row of level 4 that the first hides, no row of level
// 5, and level 6, whose monster's model would reach outside the picture folder.
class FamilyGuardViewTest : public family::testing::OwnFamilyFixture {
 protected:
  static constexpr const char* kGuardConfig = R"(<Config>
    <Monsters>
      <Monster id="901" name="青狼" model="GuardWolf" hp="1000" attack="80" defense="40"/>
      <Monster id="902" name="白虎" model="Guard_Tiger-2" hp="2000" attack="160" defense="80"/>
      <Monster id="903" name="玄武" model="../secret" hp="3000" attack="240" defense="120"/>
    </Monsters>
    <FamilyBosses>
      <FamilyBoss level="3" monstid="901" familylevel="4" exp="3000"/>
      <FamilyBoss level="4" monstid="902" familylevel="5" exp="4000"/>
      <FamilyBoss level="4" monstid="903" familylevel="9" exp="9"/>
      <FamilyBoss level="6" monstid="903" familylevel="7" exp="6000"/>
    </FamilyBosses>
  </Config>)";

  FamilyGuardViewTest() {
    const std::string movie = "assets/family_guard" + std::string(launcher::URI::MOVIE_SUFFIX);
    inPackage(movie, readFile(std::string(VORN_ASSET_DIR) + "/" + movie));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kGuardConfig);
    battle::MonsterType::init();
    FamilyGuardType::init();
  }
  ~FamilyGuardViewTest() override { guard()->clear(); }

  std::shared_ptr<FamilyGuardView> guard() { return view->familyGuard(); }
  std::shared_ptr<FamilyGuard> layout() { return guard()->layoutObject(); }

  // The own family's record at that guardian level, then the window opened over it.
  void openAt(int level) {
    answer({.guardLevel = level}, Family::LEADER);
    guard()->show();
    ASSERT_TRUE(waitFor([&] { return guard()->inStage(); }));
    server.clearReceived();
  }
  // The own family's record at that guardian level, from a detail reply.
  void detailAt(int level) {
    server.send(detail({.guardLevel = level}));
    ASSERT_TRUE(waitFor([&] {
      const auto own = Family::SelfFamily();
      return own && own->guardLevel == level;
    }));
  }

  platform::DisplayObjectContainerPtr panel(const char* name) {
    return ui::requirePart<platform::DisplayObjectContainer>(*layout(), name);
  }
  static platform::TextFieldPtr field(const platform::DisplayObjectContainer& holder,
                                      const char* name) {
    return ui::requirePart<platform::TextField>(holder, name);
  }
  // A panel's name, level, hp, attack and defense as plain text.
  std::vector<std::string> values(const char* name) {
    const auto holder = panel(name);
    std::vector<std::string> shown;
    for (const char* part : {"_name", "_level", "_hp", "_attack", "_defense"}) {
      shown.push_back(field(*holder, part)->text());
    }
    return shown;
  }
  // The address of the picture a panel holds; "" for none.
  std::string picture(const char* name) {
    const auto image =
        ui::heldImage(*ui::requirePart<platform::DisplayObjectContainer>(*panel(name), "_mc"));
    return image && image->url ? *image->url : std::string(image ? "(no address)" : "");
  }
  static std::string defender(const std::string& sign) {
    return launcher::URI::assetsUrl() + "icons/defender/" + sign + ".jpg";
  }
  std::vector<std::string> needs() {
    return {field(*layout()->Instance(), "_expNeed")->text(),
            field(*layout()->Instance(), "_levelNeed")->text()};
  }
};

TEST_F(FamilyGuardViewTest, DrawsTheCurrentLevelPlainTheNextInGreenAndTheCurrentNeeds) {
  openAt(3);
  EXPECT_EQ(layout()->currentLevel(), 3);
  EXPECT_EQ(values("_current"), (std::vector<std::string>{"", "3", "1000", "80", "40"}));
  EXPECT_EQ(field(*panel("_current"), "_hp")->getTextFormat().color, 0xFFFFFFu)
      << "the movie's own";
  ASSERT_TRUE(panel("_next")->visible());
  EXPECT_EQ(values("_next"), (std::vector<std::string>{"", "4", "2000", "160", "80"}));
  for (const char* part : {"_level", "_hp", "_attack", "_defense"}) {
    const platform::TextFormat format = field(*panel("_next"), part)->getTextFormat();
    EXPECT_EQ(format.color, 0x00FF00u) << part;
    EXPECT_EQ(format.size, 20) << part;
  }
  EXPECT_EQ(needs(), (std::vector<std::string>{"3000", "4"}));
  EXPECT_EQ(picture("_current"), defender("GuardWolf"));
  EXPECT_EQ(picture("_next"), defender("Guard_Tiger-2"));
}

// Each level as the window draws it: the next panel only with a row for the next level, empty
// fields and needs for a level without a row, and no picture for a model with characters
// other than letters, digits, "_" and "-".
TEST_F(FamilyGuardViewTest, TheTopLevelALevelWithoutARowAndAnUnsafeModel) {
  const struct {
    int level;
    std::vector<std::string> current;
    std::string currentPicture;
    bool next;
    std::vector<std::string> needs;
  } cases[] = {
      {4, {"", "4", "2000", "160", "80"}, defender("Guard_Tiger-2"), false, {"4000", "5"}},
      {5, {"", "", "", "", ""}, "", true, {"", ""}},
      {6, {"", "6", "3000", "240", "120"}, "", false, {"6000", "7"}},
      {3, {"", "3", "1000", "80", "40"}, defender("GuardWolf"), true, {"3000", "4"}},
  };
  openAt(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    detailAt(c.level);
    EXPECT_EQ(layout()->currentLevel(), c.level);
    EXPECT_EQ(values("_current"), c.current);
    EXPECT_EQ(picture("_current"), c.currentPicture);
    EXPECT_EQ(panel("_next")->visible(), c.next);
    EXPECT_EQ(needs(), c.needs);
  }
  EXPECT_EQ(FamilyGuardType::getFamilyGuardByLevel(6)->pictureUrl(), "");
  EXPECT_EQ(FamilyGuardType::getFamilyGuardByLevel(5), nullptr);
}

// The button sends the level-up for any post; the window follows the family detail reply,
// not the result.
TEST_F(FamilyGuardViewTest, TheButtonAlwaysSendsAndOnlyADetailReplyRedraws) {
  answer({.guardLevel = 3}, Family::MEMBER);
  guard()->show();
  ASSERT_TRUE(waitFor([&] { return guard()->inStage(); }));
  server.clearReceived();
  tap(ui::requirePart(*layout(), "_levelUp"));
  EXPECT_EQ(operations(1), std::vector<int>{21});
  sendResult(80);
  EXPECT_TRUE(lastTipHas("没有权限"));
  EXPECT_EQ(layout()->currentLevel(), 3);

  sendResult(79, 5);
  EXPECT_EQ(Family::SelfFamily()->guardLevel, 5);
  EXPECT_EQ(layout()->currentLevel(), 3);
  detailAt(4);
  EXPECT_EQ(layout()->currentLevel(), 4);
  EXPECT_EQ(values("_current")[1], "4");
}

TEST_F(FamilyGuardViewTest, ShowingItOpenRedrawsAndClosingDropsTheLayoutAndTheDetailHook) {
  openAt(3);
  const auto first = layout();
  Family::SelfFamily()->guardLevel = 4;
  guard()->show();
  EXPECT_EQ(layout(), first);
  EXPECT_EQ(layout()->currentLevel(), 4);

  panel("_current")->dispatchEvent(platform::Event(platform::Event::CLOSE, true));
  EXPECT_FALSE(guard()->inStage());
  EXPECT_EQ(layout(), nullptr);
  detailAt(6);
  EXPECT_EQ(layout(), nullptr);

  guard()->show();
  ASSERT_TRUE(waitFor([&] { return guard()->inStage(); }));
  EXPECT_NE(layout(), first);
  EXPECT_EQ(layout()->currentLevel(), 6);
}

}  // namespace
}  // namespace familywar
