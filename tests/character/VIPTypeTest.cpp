/*
 * Builds VIP tables as XML text, loads them through VIPType::init() and checks the answers drawn
 * from them: the first level that allows a feature, the record of one level, and the incense
 * limits. VIPType is static, so each test loads its own configuration before it queries, and
 * init() has to drop whatever the table before it left in the caches.
 */
#include <gtest/gtest.h>

#include "character/VIPType.h"
#include "launcher/Config.h"

namespace character {
namespace {

void readVips(const std::string& rows) {
  launcher::Config::GAME_CONFIG() =
      platform::Xml::parse("<Config><Vips>" + rows + "</Vips></Config>");
  VIPType::init();
}

std::string row(int level, const std::string& attributes) {
  return "<Vip level=\"" + std::to_string(level) + "\" " + attributes + "/>";
}

// The three features start at different levels or nowhere: no row has a shop, the warehouse opens
// at 2 and the gold upgrade at 3. An answer kept in the wrong cache would show up as another
// feature's level.
TEST(VIPTypeTest, FirstLevelQueriesKeepTheirOwnCaches) {
  readVips(row(0, R"(warehouse="0" ingoreWarReport="1")") + row(1, R"(warehouse="0")") +
           row(2, R"(warehouse="1" takeBibleRefreshToTop="1")") +
           row(3, R"(warehouse="1" useGoldUplevelEqu="1")"));
  // Asked twice because a search that finds nothing must give the same answer when it is repeated.
  for (int call = 0; call < 2; ++call) EXPECT_EQ(VIPType::whenCanUseShop(), VIPType::NotComputed);
  EXPECT_EQ(VIPType::whenCanUseWareHouse(), 2);
  EXPECT_EQ(VIPType::whenCanUseTakeBibleRefreshToTop(), 2);
  EXPECT_EQ(VIPType::getWhenCanUseGoldUpgradeEqu(), 3);
  EXPECT_FALSE(VIPType::canUseWareHouse(1));
  EXPECT_TRUE(VIPType::canUseWareHouse(3));
  EXPECT_TRUE(VIPType::getCanUseGoldUpgradeEqu(3));
  EXPECT_EQ(VIPType::MaxVipLevel(), 3);
  // Level 0 never skips playback, whatever its row says.
  EXPECT_FALSE(VIPType::canIngoreWarReport(0));
  EXPECT_FALSE(VIPType::canIngoreWarReport(1));
}

// Shop opens at 1 and warehouse at 2. The shop is asked first, so a shared cache would make the
// warehouse answer 1.
TEST(VIPTypeTest, WareHouseLevelDoesNotDependOnTheShopQuery) {
  readVips(row(0, R"(shop="0")") + row(1, R"(shop="1" warehouse="0")") +
           row(2, R"(warehouse="1" ingoreWarReport="1")"));
  EXPECT_EQ(VIPType::whenCanUseShop(), 1);
  EXPECT_EQ(VIPType::whenCanUseWareHouse(), 2);
  EXPECT_TRUE(VIPType::canUseShop(1));
  EXPECT_TRUE(VIPType::canIngoreWarReport(2));
}

TEST(VIPTypeTest, RowRecordIsSharedWithItsListsAndTexts) {
  std::string numbered;
  // Fills decs1 to decs22, so the size check below proves that the list reaches the last of them.
  for (int i = 1; i <= 22; ++i)
    numbered += " decs" + std::to_string(i) + "=\"t" + std::to_string(i) + "\"";
  readVips(row(1, R"(HangupMode="1,3" decs1='"a"' decs2="-1" decs3="c" decs5="e" exp="100")") +
           row(2, numbered));
  auto& vip = VIPType::getVip(1);
  // The same address both times: callers share one record and may hold a reference to it.
  EXPECT_EQ(&VIPType::getVip(1), &vip);
  EXPECT_EQ(vip.HangupMode, (std::vector<std::string>{"1", "3"}));
  // Texts as the document holds them, -1 skipped, up to the first empty one.
  EXPECT_EQ(vip.desc, (std::vector<std::string>{"\"a\"", "c"}));
  // text() gives the value without its double quotes, while desc above keeps them.
  EXPECT_EQ(vip.text("decs1"), "a");
  EXPECT_EQ(vip.number("exp"), 100);
  EXPECT_EQ(vip.number("buyMoneyTimes"), 0);
  const auto& all = VIPType::getVip(2).desc;
  ASSERT_EQ(all.size(), 22u);
  EXPECT_EQ(all.back(), "t22");
  EXPECT_EQ(VIPType::getAllVip(), (std::vector<VIPType::Vip*>{&vip, &VIPType::getVip(2)}));
}

// Level 3 is the first with a count above 0, so the limit is 3 and the times limit is that row's
// 2, not the later 3. The labels leave out level 0.
TEST(VIPTypeTest, IncenseLimitComesFromTheFirstRowThatAllowsBuying) {
  const int times[] = {0, 0, 0, 2, 3, 3};
  std::string rows;
  for (int level = 0; level < 6; ++level) {
    rows += row(level, "buyJossSticksTimes=\"" + std::to_string(times[level]) + "\"");
  }
  readVips(rows);
  EXPECT_EQ(VIPType::BUY_JOSS_STICKS_VIP_LIMIT(), 3);
  EXPECT_EQ(VIPType::BUY_JOSS_STICKS_VIP_TIMES_LIMIT(), 2);
  EXPECT_EQ(VIPType::vipLabels(),
            (std::vector<std::string>{"VIP1", "VIP2", "VIP3", "VIP4", "VIP5"}));
}

TEST(VIPTypeTest, ALevelZeroThatAllowsBuyingIsTheIncenseLimit) {
  const struct {
    const char* times;  // buyJossSticksTimes of levels 0 and 1
    int limit;
    int timesLimit;
  } cases[] = {
      {"1,2", 0, 1},  // VIP 0 buys already: nobody is sent to VIP 1
      {"0,2", 1, 2},
      {"0,0", 0, 0},  // after a table with a limit, none is left over
  };
  for (const auto& c : cases) {
    // Splits by position, so both counts must be single digits: "0,2" gives 0 for level 0 and 2
    // for level 1.
    const std::string times = c.times;
    readVips(row(0, "buyJossSticksTimes=\"" + times.substr(0, 1) + "\"") +
             row(1, "buyJossSticksTimes=\"" + times.substr(2) + "\""));
    EXPECT_EQ(VIPType::BUY_JOSS_STICKS_VIP_LIMIT(), c.limit) << c.times;
    EXPECT_EQ(VIPType::BUY_JOSS_STICKS_VIP_TIMES_LIMIT(), c.timesLimit) << c.times;
  }
}

TEST(VIPTypeTest, WithoutTheSectionEveryAnswerIsItsDefault) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config/>");
  VIPType::init();
  // A level without a row still yields a record, an empty one, and asking for it does not add it
  // to getAllVip() below.
  const auto& vip = VIPType::getVip(1);
  EXPECT_TRUE(vip.values.empty());
  EXPECT_TRUE(vip.desc.empty());
  EXPECT_TRUE(vip.HangupMode.empty());
  EXPECT_TRUE(VIPType::getAllVip().empty());
  EXPECT_EQ(VIPType::MaxVipLevel(), 0);
  EXPECT_EQ(VIPType::whenCanUseWareHouse(), VIPType::NotComputed);
  EXPECT_EQ(VIPType::getWhenCanUseGoldUpgradeEqu(), -1);
  EXPECT_EQ(VIPType::BUY_JOSS_STICKS_VIP_LIMIT(), 0);
  EXPECT_EQ(VIPType::BUY_JOSS_STICKS_VIP_TIMES_LIMIT(), 0);
}

}  // namespace
}  // namespace character
