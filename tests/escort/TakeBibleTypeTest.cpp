/*
 * Checks the escort role table and the text range that belongs to it, against small documents
 * written into the tests. The fixture puts a configuration with one role and one level row in
 * place and then runs both init() calls, so each role test starts from the same two rows. The
 * reward test works out the percentage that the tip test later looks for in the finished text. The
 * language test stands apart from the fixture and loads its own table.
 */
#include <gtest/gtest.h>

#include "character/ExpType.h"
#include "core/utils/LangManager.h"
#include "escort/TakeBibleControllerLang.h"
#include "escort/TakeBibleType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace escort {
namespace {

class TakeBibleTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The level row holds the bases, money 1000 and prestige 33; the role row holds the
    // percentages, 150 and 50.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><quJings>)"
        R"(<quJing id="4" name="孙悟空" color="FF00FF" time="1230" money="150" reputation="50"/>)"
        R"(</quJings><humanExps><humanExp level="30" exp="1" money="1000" prestige="33"/>)"
        R"(</humanExps></Config>)");
    TakeBibleType::init();
    character::ExpType::init();
  }
};

TEST_F(TakeBibleTypeTest, RolesAreFoundByIdOrNotAtAll) {
  ASSERT_NE(TakeBibleType::getRole(4), nullptr);
  EXPECT_EQ(TakeBibleType::getRole(4)->at("time"), "1230");
  EXPECT_EQ(TakeBibleType::getRole(5), nullptr);
}

TEST_F(TakeBibleTypeTest, TheRewardDropsTheFraction) {
  EXPECT_EQ(TakeBibleType::reward(1000, "150"), 1500);
  // 33 * 50 / 100 is 16.5 and the half is dropped, not rounded up. An empty percentage counts as
  // 0.
  EXPECT_EQ(TakeBibleType::reward(33, "50"), 16);
  EXPECT_EQ(TakeBibleType::reward(33, ""), 0);
}

TEST_F(TakeBibleTypeTest, TheRoleTipNamesTheRoleInItsColourWithTheRewardAtTheLevel) {
  const std::string tip = TakeBibleType::getRoleTip(4, 30);
  EXPECT_NE(tip.find("<font color='#FF00FF'>【孙悟空】</font>"), std::string::npos) << tip;
  EXPECT_NE(tip.find("护送奖励"), std::string::npos);
  EXPECT_NE(tip.find(">1500<"), std::string::npos) << tip;
  EXPECT_NE(tip.find(">16<"), std::string::npos) << tip;
  EXPECT_TRUE(TakeBibleType::getRoleTip(4, 31).empty()) << "no level row";
  EXPECT_TRUE(TakeBibleType::getRoleTip(3, 30).empty()) << "no role row";
}

TEST(TakeBibleControllerLang, TextsAreItsOwnRangeOfTheLanguageTable) {
  // Ids 3579 and 3597 exist in the table but lie one step outside the range 3580 to 3596, so their
  // empty results come from the range check and not from a missing row.
  core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
    <Lang id="3579"><text>前</text></Lang><Lang id="3580"><text>首</text></Lang>
    <Lang id="3596"><text>白龙马</text></Lang><Lang id="3597"><text>后</text></Lang>
  </Langs></Language>)"));
  EXPECT_EQ(TakeBibleControllerLang::Text(3580), "首");
  EXPECT_EQ(TakeBibleControllerLang::Text(3596), "白龙马");
  EXPECT_EQ(TakeBibleControllerLang::Text(3579), "");
  EXPECT_EQ(TakeBibleControllerLang::Text(3597), "");
  EXPECT_STREQ(TakeBibleControllerLang::NONE, "无");
}

}  // namespace
}  // namespace escort
