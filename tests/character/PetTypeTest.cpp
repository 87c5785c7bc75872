/*
 * Checks the lookups that PetType offers over the game config, with the tables loaded anew for
 * each test. Records are string maps in which raw codes are replaced by display text. The lookups
 * return references, so several checks repeat a call or compare addresses to show that a record is
 * kept and not converted a second time.
 */
#include <gtest/gtest.h>

#include "character/PetType.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"

namespace character {
namespace {

class PetTypeTest : public ::testing::Test {
 protected:
  PetTypeTest() {
    // Language table and config are both replaced before init(), so a test does not depend on
    // tables set by an earlier one.
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="1"><text><![CDATA[银币]]></text></Lang></Langs></Language>)"));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config>)"
        R"(<PetAttrs><PetAttr id="1" name="小狐狸" skill="1" effectAttackbyLevel="1.2" effectDefendbyLevel="0.8" effectHpbyLevel="10"/>)"
        R"(<PetAttr id="2" name="火灵" skill="2"/></PetAttrs>)"
        R"(<PetGrows><PetGrow id="1" vaule="60" color="FFFFFF"/><PetGrow id="2" vaule="80" color="00FF00"/>)"
        R"(<PetGrow id="3" vaule="100" color="0099FF"/></PetGrows>)"
        R"(<PetRecruits><PetRecruit posId="4" tableId="1" condition="1" conditionValue="-1" cost="5" costValue="100"/>)"
        R"(<PetRecruit posId="3" tableId="2" condition="5" conditionValue="300" cost="5" costValue="500"/></PetRecruits>)"
        R"(<PetRandomAttrs><PetRandomAttr id="1" attack="10,25,40" defense="5" hp="1,2" grow="60,80"/></PetRandomAttrs>)"
        R"(<PetScores><PetScore index="1" score="60"/></PetScores>)"
        R"(</Config>)");
    PetType::init();
  }
};

TEST_F(PetTypeTest, PetKindsWithTheirSkillKindAndGrowthRates) {
  EXPECT_EQ(PetType::getPetattrs(1).at("skill"), "远程");
  EXPECT_EQ(PetType::getPetattrs(2).at("skill"), "近战");
  // Ids 9 and 10 are not in the config. They share one fallback record, which has a skill kind but
  // no name.
  EXPECT_EQ(PetType::getPetattrs(9).at("skill"), "近战");
  EXPECT_FALSE(PetType::getPetattrs(9).contains("name"));
  EXPECT_EQ(&PetType::getPetattrs(9), &PetType::getPetattrs(10));
  EXPECT_EQ(&PetType::getPetattrs(1), &PetType::getPetattrs(1));
  EXPECT_EQ(PetType::getPetGrowPointRates(1), (std::vector<std::string>{"1.2", "0.8", "10"}));
}

TEST_F(PetTypeTest, GrowthGradeIsTheFirstThatReachesTheValue) {
  // The grades reach up to 60, 80 and 100. 61 is past the first and gets the second, while 130 is
  // above them all and falls back to grade 1.
  const struct {
    double growth;
    const char* id;
  } cases[] = {{60, "1"}, {61, "2"}, {100, "3"}, {130, "1"}};
  for (const auto& c : cases)
    EXPECT_EQ(PetType::getPetGrowByVaule(c.growth).at("id"), c.id) << c.growth;
  EXPECT_EQ(PetType::getPetGrow(2).at("color"), "0x00FF00");
  // 70 leads to grade 2 again, whose colour already has its prefix. Converting it once more would
  // give 0x0x00FF00.
  EXPECT_EQ(PetType::getPetGrowByVaule(70).at("color"), "0x00FF00");
}

TEST_F(PetTypeTest, RecruitOffersAreConvertedOncePerLookup) {
  auto& byTable = PetType::getPetRecruits(2);
  EXPECT_EQ(byTable.at("condition"), "声望");
  EXPECT_EQ(byTable.at("conditionValue"), "300");
  EXPECT_EQ(byTable.at("costId"), "5");
  EXPECT_EQ(byTable.at("cost"), "银币");
  // The same config row as byTable, kept as a record of its own. Converting one shared record
  // twice would put the text 银币 into costId in place of 5.
  auto& byPos = PetType::getPetRecruitsByPos(3);
  EXPECT_EQ(&PetType::getPetRecruitsByPos(3), &byPos);
  EXPECT_EQ(byPos.at("costId"), "5");
  EXPECT_EQ(byPos.at("condition"), "声望");
  EXPECT_NE(&byPos, &byTable);
  EXPECT_EQ(byTable.at("costId"), "5");
  EXPECT_EQ(PetType::getPetRecruits(1).at("condition"), "玩家等级");
  // Table 1 comes before table 2, so the list is not sorted by position, where they have 4 and 3.
  EXPECT_EQ(PetType::getAllPetRecruits(),
            (std::vector<const PetType::Record*>{&PetType::getPetRecruits(1), &byTable}));
}

TEST_F(PetTypeTest, RandomAttributesTakeTheSecondListElement) {
  auto& attrs = PetType::getPetRandomAttrs(1);
  EXPECT_EQ(attrs.at("attack"), "25");
  EXPECT_EQ(attrs.at("defense"), "");
  EXPECT_EQ(attrs.at("hp"), "2");
  EXPECT_EQ(attrs.at("grow"), "80");
  // A second conversion would split 25, find no second element and leave an empty text.
  EXPECT_EQ(PetType::getPetRandomAttrs(1).at("attack"), "25");
  EXPECT_EQ(PetType::getPetRandomAttrs(5).at("attack"), "");
  EXPECT_EQ(&PetType::getPetRandomAttrs(5), &PetType::getPetRandomAttrs(6));
}

}  // namespace
}  // namespace character
