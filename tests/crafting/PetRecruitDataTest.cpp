/*
 * Checks the recruit model and the controller's list over it. The model makes its entries from the
 * configuration; after that, pushes from the server change the state of an entry by its position,
 * and the listeners run once the states are written. The controller filters and sorts these
 * entries for the current player, and the tip texts are worked out from the player's money and
 * reputation at the moment of the call. Positions index the offers, not the controller's sorted
 * list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecruitFixture.h"
#include "crafting/PetRecruitData.h"
#include "crafting/PetRecuitController.h"

namespace crafting {
namespace {

using Home = character::Mod_Home;

// The recruit model over the fixture's five offers, its push read over loopback.
class PetRecruitDataTest : public testing::RecruitFixture {
 protected:
  std::shared_ptr<PetRecruitData> model() { return data.petRecruit(); }
  // One state per offer in position order; -1 stands until a push changes it.
  std::vector<int> states() {
    std::vector<int> out;
    for (const auto& entry : model()->petRecruitList()) out.push_back(entry.state);
    return out;
  }
  std::vector<int> listed() {
    std::vector<int> ids;
    for (const auto& entry : ctrl.petRecruit()->getPetRecruitList()) ids.push_back(entry.tableId);
    return ids;
  }
};

TEST_F(PetRecruitDataTest, EntriesComeFromTheConfigurationInPositionOrder) {
  // Must be read before the entries: it gives 20 until petRecruitList has built them from the
  // configuration, then their real number, 5.
  EXPECT_EQ(PetRecruitData::MAX_RECRUIT_PET_CONUT(), 20);
  const auto& list = model()->petRecruitList();
  EXPECT_EQ(PetRecruitData::MAX_RECRUIT_PET_CONUT(), 5);
  ASSERT_EQ(list.size(), 5u);
  const PetRecruitInfo& first = list[0];
  EXPECT_EQ(first.pos, 0);
  EXPECT_EQ(first.tableId, 11);
  EXPECT_EQ(first.name, "甲");
  EXPECT_EQ(first.fame, 100);
  EXPECT_EQ(first.takeLevel, 10);
  EXPECT_EQ(first.costValue, "500");
  EXPECT_EQ(first.costName, "银币");
  EXPECT_EQ(first.icon, launcher::URI::getRoleIconUrl("a"));
  EXPECT_EQ(first.attack, 25);  // the second value of the random row's lists
  EXPECT_EQ(first.grow, 80);
  EXPECT_EQ(list[1].hp, 4);
  EXPECT_EQ(first.hpEffect, 25);
  EXPECT_EQ(states(), (std::vector<int>(5, -1)));
  EXPECT_EQ(model()->getPetByPos(4)->tableId, 14);
  EXPECT_EQ(model()->getPetByPos(5), nullptr);
  EXPECT_EQ(model()->getPetByPos(-1), nullptr);
  std::vector<int> open;
  for (const auto* entry : model()->getOpenList()) open.push_back(entry->pos);
  EXPECT_EQ(open, (std::vector<int>{0, 1, 3, 4}));  // 300 is beyond 120
}

TEST_F(PetRecruitDataTest, StatePushesReachTheParserThenTheListeners) {
  std::vector<int> seen;
  const core::DataListener listener([&] { seen = states(); });
  data.patch(Home::PET_RECRUIT_UPDATE, listener);
  // The listener copies the states while it runs, so seeing 4 at position 2 proves that the parser
  // wrote them first.
  push(Home::PET_RECRUIT_UPDATE, statePush({{2, 4}}, false));
  EXPECT_EQ(seen, (std::vector<int>{-1, -1, 4, -1, -1}));
  push(Home::PET_RECRUIT_UPDATE, statePush({{0, 4}, {2, 0}}, true));
  EXPECT_EQ(seen, (std::vector<int>{4, -1, 0, -1, -1}));
  // A position past the entries is skipped, and the push after it is read as it stands.
  push(Home::PET_RECRUIT_UPDATE, statePush({{40, 4}}, false));
  push(Home::PET_RECRUIT_UPDATE, statePush({{40, 4}, {1, 4}}, true));
  EXPECT_EQ(seen, (std::vector<int>{4, 4, 0, -1, -1}));
  push(Home::PET_RECRUIT_UPDATE, statePush({{3, 2}}, false));
  EXPECT_EQ(seen, (std::vector<int>{4, 4, 0, 2, -1}));
  // The listener refers to the local variable seen, so it must not stay registered beyond this
  // test body.
  data.cancelPatch(Home::PET_RECRUIT_UPDATE, listener);
  // The count of a list push bounds nothing it does not carry: a zero or negative count
  // changes nothing.
  platform::ByteArray none = littleEndian();
  // A list push has -1 in its first byte and its count in the second; here the count is -3 and no
  // pairs follow.
  none.writeByte(-1);
  none.writeByte(-3);
  push(Home::PET_RECRUIT_UPDATE, none);
  EXPECT_EQ(states(), (std::vector<int>{4, 4, 0, 2, -1}));
}

TEST_F(PetRecruitDataTest, AShortPushIsDroppedWhole) {
  platform::ByteArray cut = statePush({{0, 4}, {1, 4}}, true);
  // The extra byte begins a third pair without completing it, so the data end inside that pair.
  // The two whole pairs before it must not be applied either.
  cut.writeByte(0);
  std::vector<std::uint8_t> bytes = cut.bytes();
  bytes[1] = 3;  // three pairs said, two there
  platform::ByteArray body = littleEndian();
  body.writeBytes(bytes.data(), bytes.size());
  push(Home::PET_RECRUIT_UPDATE, body);
  EXPECT_EQ(states(), (std::vector<int>(5, -1)));
  push(Home::PET_RECRUIT_UPDATE, statePush({{1, 4}}, false));
  EXPECT_EQ(states(), (std::vector<int>{-1, 4, -1, -1, -1}));
}

TEST_F(PetRecruitDataTest, TheListHoldsThePlayersLevelSortedByLevelThenReputation) {
  EXPECT_EQ(listed(), (std::vector<int>{12, 13, 11, 1}));
  const auto list = ctrl.petRecruit()->getPetRecruitList();
  EXPECT_TRUE(list[0].open);
  EXPECT_FALSE(list[1].open);  // 300 beyond 120
  EXPECT_TRUE(list[2].open);   // 100 within
  // Position 1 is pet 12, first in the sorted list, and position 0 is pet 11, third in it.
  push(Home::PET_RECRUIT_UPDATE, statePush({{1, 4}, {0, 3}}, true));
  const auto after = ctrl.petRecruit()->getPetRecruitList();
  EXPECT_TRUE(after[0].hadRecruit);
  EXPECT_FALSE(after[2].hadRecruit);  // only 4 is recruited
  // The take level itself lists a pet; below every take level nothing is listed.
  player().roleInfo.level = 10;
  EXPECT_EQ(listed(), (std::vector<int>{13, 11, 1}));
  player().roleInfo.level = 0;
  EXPECT_TRUE(listed().empty());
}

TEST_F(PetRecruitDataTest, TheReachableCountLeavesOutPetsOneAndTwoButNotRecruitedOnes) {
  const auto pets = ctrl.petRecruit();
  // Reputation and level come from the arguments, not from the player. With 300 and 30, four of
  // the five offers count: all but pet 1.
  EXPECT_EQ(pets->getCanRecruitNumByFameAndLevel(0, 1), 0);     // pet 1 never counts
  EXPECT_EQ(pets->getCanRecruitNumByFameAndLevel(100, 20), 2);  // 12, and 11 at exactly 100
  EXPECT_EQ(pets->getCanRecruitNumByFameAndLevel(99, 20), 1);
  EXPECT_EQ(pets->getCanRecruitNumByFameAndLevel(300, 30), 4);
  push(Home::PET_RECRUIT_UPDATE, statePush({{1, 4}}, false));
  EXPECT_EQ(pets->getCanRecruitNumByFameAndLevel(100, 20), 2);
}

TEST_F(PetRecruitDataTest, TheHoverTextGivesThePriceOnlyAboveNothingRedWhenShort) {
  const auto& list = model()->petRecruitList();
  // 丙 asks for 300 reputation and the player has 120, so the last line names the missing 180 in
  // red; its price of 200 is covered and stays plain.
  EXPECT_EQ(list[2].tipStr(),
            "<b><font size='17'>丙</font></b>\n等级：1级\n类型：防御\n攻击资质：2\n"
            "防御资质：5\n生命资质：40\n招募花费：银币200\n声望条件：300\n"
            "<font color='#ff0000'>您还需要180声望</font>\n");
  EXPECT_NE(list[0].tipStr().find("<font color='#ff0000'>招募花费：银币500</font>\n"),
            std::string::npos);
  for (const int free : {1, 3}) {  // a price of 0, and none written
    EXPECT_EQ(list[static_cast<std::size_t>(free)].tipStr().find("招募花费"), std::string::npos);
  }
  player().roleInfo.money = 500;  // exactly the price: the plain line
  // The line breaks on both sides belong to the search: with a font tag around the price the text
  // would not match.
  EXPECT_NE(list[0].tipStr().find("\n招募花费：银币500\n"), std::string::npos);
  player().roleInfo.currentReputation = 300;
  EXPECT_EQ(list[2].tipStr().find("您还需要"), std::string::npos);
}

}  // namespace
}  // namespace crafting
