/*
 * Checks skill and buff lookups and the three-part skill tip. Both fixtures write a fresh
 * configuration before init(), because init() releases the buff section once it has read it. The
 * first fixture covers records and their missing cases. The second links skills to the glyphs that
 * teach them and compares the tip's markup exactly.
 */
#include <gtest/gtest.h>

#include "character/RoleStunt.h"
#include "core/utils/LangManager.h"
#include "items/ItemType.h"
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
  // This must come before any lookup of 2001: the sign becomes known only when getSkillSignById()
  // loads the skill.
  EXPECT_EQ(RoleStunt::getSkillBeforeBySign("skill_fire"), std::nullopt);
  EXPECT_EQ(RoleStunt::getSkillSignById(2001), "skill_fire");
  EXPECT_EQ(RoleStunt::getSkillBeforeBySign("skill_fire"), "skill_cast");
  auto& skill = RoleStunt::getSkillById(2001);
  EXPECT_EQ(&RoleStunt::getSkillById(2001), &skill);
  EXPECT_EQ(skill.at("name"), "火球术");
  // The row has no money attribute, yet the key exists with an empty text, so at() does not throw.
  EXPECT_EQ(skill.at("money"), "");
}

TEST_F(RoleStuntTest, MissingSkillIsEmptyAndMissingBuffIsNone) {
  EXPECT_TRUE(RoleStunt::getSkillById(9).empty());
  // Unknown ids share one empty record, so nothing may be written into it. An unknown buff is a
  // null pointer instead, and callers have to test for it.
  EXPECT_EQ(&RoleStunt::getSkillById(9), &RoleStunt::getSkillById(10));
  EXPECT_EQ(RoleStunt::getSkillBeforeBySign(""), std::nullopt);
  ASSERT_NE(RoleStunt::getBuffById(3), nullptr);
  EXPECT_EQ(RoleStunt::getBuffById(3)->at("name"), "坚守");
  EXPECT_EQ(RoleStunt::getBuffById(4), nullptr);
  // The buff rows were read into the table, and the section released.
  EXPECT_TRUE(platform::Xml::rows(launcher::Config::section("buffs")).empty());
}

// Skill 2001 taught by a level-3 glyph, 2002 by a level-4 one, 2010 by a level-10 one.
class SkillTipTest : public ::testing::Test {
 protected:
  SkillTipTest() {
    std::string texts;
    // The heading texts of the tip. The last one has a slot, $<1>, that receives the rate.
    const std::pair<int, const char*> table[] = {
        {3490, "当前"},     {3491, "下级"}, {3492, "升级需要"}, {3493, "未学"},
        {3494, "学习需要"}, {3495, "商店"}, {3496, "几率$<1>"}};
    for (const auto& [id, text] : table) {
      texts +=
          "<Lang id=\"" + std::to_string(id) + "\"><text><![CDATA[" + text + "]]></text></Lang>";
    }
    core::LangManager::init(
        platform::Xml::parse("<Language><Langs>" + texts + "</Langs></Language>"));
    launcher::Config::GAME_CONFIG() =
        platform::Xml::parse(R"(<Config><skills>)"
                             R"(<skill id="2001" name="火球" desc="灼烧" probability="15"/>)"
                             R"(<skill id="2002" name="火球二" desc="更烫" probability="18"/>)"
                             R"(<skill id="2010" name="火球十" desc="最烫" probability="40"/>)"
                             R"(</skills><buffs/><glyphitems>)"
                             R"(<glyphitem id="14010003" name="火球符三" level="3" skil="2001"/>)"
                             R"(<glyphitem id="14010004" name="火球符四" level="4" skil="2002"/>)"
                             R"(<glyphitem id="14010010" name="火球符十" level="10" skil="2010"/>)"
                             R"(</glyphitems></Config>)");
    items::ItemType::init();
    RoleStunt::init();
  }
  static std::string white(const std::string& text) {
    return "<font size=\"12\" color=\"#ffffff\">" + text + "</font>";
  }
  static std::string yellow(const std::string& text) {
    return "<font size=\"12\" color=\"#ffff00\">" + text + "</font>";
  }
  // One skill's part of the tip: white heading, yellow name, white description and rate, each
  // closed by a line break. The rate is passed with its percent sign, while the configuration
  // holds the bare number.
  static std::string block(const std::string& heading, const std::string& name,
                           const std::string& desc, const std::string& rate) {
    return white(heading) + "<br/>" + yellow(name) + "<br/>" + white(desc) + "<br/>" +
           white("几率" + rate) + "<br/>";
  }
};

TEST_F(SkillTipTest, LearnedSkillShowsTheNextSkillIdAndItsGlyph) {
  // The next level is the skill with the following id, 2001 + 1 = 2002. The upgrade line then
  // names the glyph whose skil is 2002, not the one that taught 2001.
  const auto tip = RoleStunt::getSkillTip(2001);
  EXPECT_EQ(tip[0], block("当前", "火球", "灼烧", "15%"));
  EXPECT_EQ(tip[1], block("下级", "火球二", "更烫", "18%"));
  EXPECT_EQ(tip[2], white("升级需要") + " " + yellow("火球符四"));
}

TEST_F(SkillTipTest, HighestLevelHasNoNextLevel) {
  // There is no skill 2011, so both the next-level part and the upgrade line are empty texts, and
  // the array keeps its three entries.
  const auto tip = RoleStunt::getSkillTip(2010);
  EXPECT_EQ(tip[0], block("当前", "火球十", "最烫", "40%"));
  EXPECT_EQ(tip[1], "");
  EXPECT_EQ(tip[2], "");
}

TEST_F(SkillTipTest, UnlearnedSkillDescribesItselfAndWhereToBuyItsGlyph) {
  const auto tip = RoleStunt::getSkillTip(2001, false);
  EXPECT_EQ(tip[0], "<font size=\"12\" color=\"#ff0000\">未学</font><br/>");
  // For an unlearned skill the next level is the skill itself, so 2001 appears under the second
  // heading with its own 15%. The glyph below is the one that teaches 2001, followed by the shop
  // line.
  EXPECT_EQ(tip[1], block("下级", "火球", "灼烧", "15%"));
  EXPECT_EQ(tip[2], white("学习需要") + " " + yellow("火球符三") + "<br/>" +
                        "<font size=\"12\" color=\"#888888\">商店</font>");
}

}  // namespace
}  // namespace character
