/*
 * Feeds language tables to LangManager and checks the texts it gives back, its cache and the
 * static text tables of other classes that init fills. LangManager keeps its state in statics
 * shared by the whole process, so a table loaded by one test is still there for the next.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "LangTable.h"
#include "core/OperatorTipLang.h"
#include "core/utils/LangManager.h"
#include "family/FamilyLang.h"
#include "familywar/FamilyFuncListData.h"
#include "loot/ChessData.h"
#include "loot/DragonData.h"

namespace core {
namespace {

TEST(LangManagerTest, EmptyBeforeInitThenFromTheTableAndCached) {
  // These reads need a process in which no table is loaded yet. A miss is not cached either, so
  // the same id finds its text after init.
  EXPECT_EQ(LangManager::Text(1), "");
  EXPECT_EQ(LangManager::cachedCount(), 0u);

  LangManager::init(platform::Xml::parse(test::langDocument({{1, "银币"}, {17, "确定"}})));
  EXPECT_EQ(LangManager::Text(1), "银币");
  // Taken as a baseline instead of assuming 1, so the test does not depend on how many texts init
  // reads for itself.
  const std::size_t cached = LangManager::cachedCount();
  EXPECT_EQ(LangManager::Text(1), "银币");
  EXPECT_EQ(LangManager::cachedCount(), cached);
  EXPECT_EQ(LangManager::Text(17), "确定");
  EXPECT_EQ(LangManager::cachedCount(), cached + 1);
}

TEST(LangManagerTest, BackslashNBecomesALineFeedOtherEscapesStay) {
  LangManager::init(platform::Xml::parse(
      test::langDocument({{5, "第一行\\n第二行\\t\\\\n"}, {6, "  spaced  "}})));
  // The search does not treat a doubled backslash as an escape: of backslash, backslash, n the
  // first stays and the other two become a line feed. The line breaks langDocument puts around the
  // CDATA do not reach the text.
  EXPECT_EQ(LangManager::Text(5), "第一行\n第二行\\t\\\n");
  EXPECT_EQ(LangManager::Text(6), "  spaced  ");
}

// "07" and "7" are both id 7, so the first entry answers. An element that is not named Lang is
// passed over even when it has an id.
TEST(LangManagerTest, IdsCompareAsNumbersAndTheFirstEntryWins) {
  LangManager::init(
      platform::Xml::parse("<Lang><Langs><Lang id=\"07\"><text><![CDATA[seven]]></text></Lang>"
                           "<Lang id=\"7\"><text><![CDATA[again]]></text></Lang>"
                           "<Other id=\"8\"><text>not an entry</text></Other></Langs></Lang>"));
  EXPECT_EQ(LangManager::Text(7), "seven");
  EXPECT_EQ(LangManager::Text(8), "");
  EXPECT_EQ(LangManager::Text(9), "");
}

TEST(LangManagerTest, InitFillsTheStaticTextTables) {
  // Texts read "T" plus their id, so each expected value shows which id a table slot is filled
  // from. Id 1 is overridden and shows up as its own word.
  test::loadLangTable({{1, "银币"}});
  EXPECT_EQ(OperatorTipLang::Tips.size(), 265u);
  EXPECT_EQ(*OperatorTipLang::tipOf(-651), "银币");

  EXPECT_EQ(family::FamilyLang::Tips().size(), 117u);
  EXPECT_EQ(family::FamilyLang::Tips().at(0), "T4260");
  EXPECT_EQ(family::FamilyLang::Tips().at(121), "T4509");
  EXPECT_EQ(family::FamilyLang::Tips().count(110), 0u);

  EXPECT_EQ(familywar::FamilyFuncListData::warNames,
            (std::map<int, std::string>{
                {2, "T4465"}, {4, "T4466"}, {6, "T4467"}, {8, "T4468"}, {10, "T4469"}}));
  EXPECT_EQ(loot::ChessData::AWARD_TYPE_NAMES,
            (std::vector<std::string>{"T11", "银币", "T16", "T15", "T8", "T3", "T28", "T1246"}));
  EXPECT_EQ(loot::DragonData::AwardNames,
            (std::vector<std::string>{"T29", "T11", "T15", "T16", "T8", "T28"}));
  EXPECT_EQ(loot::DragonData::Tips.size(), 22u);
  EXPECT_EQ(loot::DragonData::Tips.at(21), "T1453");
}

// The development run's text table: every entry in it is one the client reads.
TEST(LangManagerTest, EveryEntryOfTheStandInTableReadsBack) {
  std::ifstream file(VORN_DEV_LANG, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  const platform::Xml table = platform::Xml::parse(text);
  ASSERT_TRUE(table.ok()) << table.error();
  LangManager::init(table);
  const pugi::xpath_node_set entries = table.root().select_nodes("//Lang[@id]");
  // Keeps the loop below from passing on a table with no or few entries.
  ASSERT_GT(entries.size(), 200u);
  for (const pugi::xpath_node& entry : entries) {
    const int id = entry.node().attribute("id").as_int();
    EXPECT_FALSE(LangManager::Text(id).empty()) << id;
  }
}

}  // namespace
}  // namespace core
