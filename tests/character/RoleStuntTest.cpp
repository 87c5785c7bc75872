#include <gtest/gtest.h>

#include "character/RoleStunt.h"
#include "launcher/Config.h"

namespace character {
namespace {

class RoleStuntTest : public ::testing::Test {
 protected:
  RoleStuntTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><skills>)"
        R"(<skill id="2001" name="火球术" type="1" url="skill_fire" before="skill_cast" probability="15"/>)"
        R"(</skills><buffs><buff id="3" name="坚守" url="buff_3" desc="防御提高10%" skillaffect="2"/></buffs></Config>)");
    RoleStunt::init();
  }
};

TEST_F(RoleStuntTest, BeforeSignIsKnownOnceTheSkillWasLookedUp) {
  EXPECT_EQ(RoleStunt::getSkillBeforeBySign("skill_fire"), std::nullopt);
  EXPECT_EQ(RoleStunt::getSkillSignById(2001), "skill_fire");
  EXPECT_EQ(RoleStunt::getSkillBeforeBySign("skill_fire"), "skill_cast");
  auto& skill = RoleStunt::getSkillById(2001);
  EXPECT_EQ(&RoleStunt::getSkillById(2001), &skill);
  EXPECT_EQ(skill["name"], "火球术");
  EXPECT_EQ(skill["money"], "");
}

TEST_F(RoleStuntTest, MissingSkillIsEmptyAndMissingBuffIsNone) {
  EXPECT_TRUE(RoleStunt::getSkillById(9).empty());
  EXPECT_EQ(RoleStunt::getSkillBeforeBySign(""), std::nullopt);
  ASSERT_NE(RoleStunt::getBuffById(3), nullptr);
  EXPECT_EQ(RoleStunt::getBuffById(3)->at("name"), "坚守");
  EXPECT_EQ(RoleStunt::getBuffById(4), nullptr);
  // The buff rows were read into the table, and the section released.
  EXPECT_TRUE(platform::Xml::rows(launcher::Config::section("buffs")).empty());
}

}  // namespace
}  // namespace character
