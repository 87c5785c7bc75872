#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "activity/ActivitiesView.h"
#include "activity/HuoDongType.h"
#include "formation/DanTiaoController.h"
#include "formation/DantTiaoType.h"
#include "formation/dantiao/DanTiaoView.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "support/Tap.h"

namespace activity {
namespace {

using hud::FunctionType;

// The activity strip over the built stand-in movies, its toolbar holder on the stage, and
// the duel window's movie and tables for the duel button.
class ActivitiesViewTest : public shell::testing::WindowFixture {
 protected:
  ActivitiesViewTest() {
    for (const char* stem : {"activities", "chongwudantiao"}) {
      const std::string file = std::string("assets/") + stem + launcher::URI::MOVIE_SUFFIX;
      inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    }
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><HuoDongs><HuoDong id="18" name="宠物战"/></HuoDongs><DanTiaos/></Config>)");
    HuoDongType::init();
    formation::DantTiaoType::init();
    data.registerTables();
    ctrl.danTiaoCtrl()->ownData = data.danTiao();
    stage->addChild(view->toolbar()->content());
  }
  ~ActivitiesViewTest() override { view->dantiao()->close(); }

  std::shared_ptr<ActivitiesView> strip() { return view->activities(); }
  void show() {
    strip()->show();
    ASSERT_TRUE(waitFor([&] { return strip()->inStage(); }));
  }
  double buttonX(const char* type) { return strip()->button(type)->x(); }
};

TEST_F(ActivitiesViewTest, EachOpenedStripKeyGetsOneButtonInOpeningOrder) {
  // Opened before the strip stands: remembered, built at the showing.
  strip()->openActivity(FunctionType::DanTiao);
  strip()->openActivity(FunctionType::FamilyWar);  // not a strip key
  strip()->openActivity(FunctionType::BossWar);
  strip()->openActivity(FunctionType::DanTiao);
  EXPECT_FALSE(strip()->button(FunctionType::DanTiao));
  show();
  ASSERT_TRUE(strip()->button(FunctionType::DanTiao));
  ASSERT_TRUE(strip()->button(FunctionType::BossWar));
  EXPECT_FALSE(strip()->button(FunctionType::FamilyWar));
  EXPECT_TRUE(strip()->hasActivity(FunctionType::FamilyWar));
  const auto holder = strip()->button(FunctionType::DanTiao)->parent();
  EXPECT_EQ(holder->numChildren(), 2);
  EXPECT_EQ(holder->parent(), view->toolbar()->content());
  EXPECT_EQ(buttonX(FunctionType::DanTiao), 0);
  EXPECT_EQ(buttonX(FunctionType::BossWar), ActivitiesView::SLOT_WIDTH);

  // Opened while shown: the button comes at once; a removed one leaves no gap.
  strip()->openActivity(FunctionType::Calendar);
  ASSERT_TRUE(strip()->button(FunctionType::Calendar));
  EXPECT_EQ(buttonX(FunctionType::Calendar), 2 * ActivitiesView::SLOT_WIDTH);
  strip()->removeActivity(FunctionType::BossWar);
  EXPECT_FALSE(strip()->button(FunctionType::BossWar));
  EXPECT_EQ(holder->numChildren(), 2);
  EXPECT_EQ(buttonX(FunctionType::Calendar), ActivitiesView::SLOT_WIDTH);

  // Closed and shown again: the same buttons, no copies.
  strip()->close();
  EXPECT_FALSE(strip()->inStage());
  show();
  EXPECT_EQ(holder->numChildren(), 2);
}

TEST_F(ActivitiesViewTest, ATapOnTheDuelButtonOpensAndClosesTheDuelWindow) {
  strip()->openActivity(FunctionType::DanTiao);
  strip()->visibleBtnEffect(FunctionType::DanTiao, "", true);
  show();
  const auto button = strip()->button(FunctionType::DanTiao);
  ASSERT_TRUE(button);
  support::tapCentre(*stage, *button);
  ASSERT_TRUE(waitFor([&] { return view->dantiao()->inStage(); }));
  EXPECT_FALSE(strip()->highlighted(FunctionType::DanTiao));
  support::tapCentre(*stage, *button);
  EXPECT_FALSE(view->dantiao()->inStage());
}

}  // namespace
}  // namespace activity
