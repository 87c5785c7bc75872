/*
 * Checks how a pushed tree body turns into the client's tree records, with no window and no
 * connection. A test names the farm's owner through enterFarm, hands a TreeBody to updateTree
 * through push and reads the record back from the model. The farm decides whether a push changes
 * the own record or the friend's, so enterFarm has to come before a push meant for the own one.
 * The clock is manual, which makes the seconds to maturity exact.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FarmBody.h"
#include "TreeBody.h"
#include "character/PlayerData.h"
#include "chat/friend/FriendData.h"
#include "core/mvc/connection/Data.h"
#include "home/FarmData.h"
#include "home/WaterCountType.h"
#include "home/tree/TreeData.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"

namespace home {
namespace {

using testing::FarmBody;
using testing::TreeBody;

constexpr const char* kOwn = "own";
constexpr const char* kFriend = "pal";

class TreeDataTest : public ::testing::Test {
 protected:
  TreeDataTest() {
    data.player()->playerId = kOwn;
    auto pal = std::make_shared<chat::FriendInfo>();
    pal->guid = kFriend;
    pal->name = "Pal";
    // Starts at 1, so a test can tell a push that clears the mark from one that leaves it.
    pal->canGoldTree = 1;
    data.friend_()->friendList.push_back(pal);
  }

  // The cut shortens the body by that many bytes at its end. The end-of-data error is swallowed on
  // purpose: a short body is judged by the record it leaves behind, not by the exception.
  void push(const TreeBody& body, std::size_t cut = 0) {
    platform::ByteArray bytes = body.buffer(cut);
    try {
      model->updateTree(bytes);
    } catch (const platform::EndOfDataError&) {
    }
  }
  void enterFarm(const std::string& owner) {
    platform::ByteArray bytes = FarmBody().whole(owner).fields(12, 0).buffer();
    data.farm()->updateFarmInfo(bytes);
  }
  const chat::FriendInfoPtr& pal() { return data.friend_()->friendList[0]; }

  // The order of these members matters: data is built on loop, and model is taken from data.
  platform::Loop loop{platform::Loop::Clock::Manual};
  core::Data data{loop};
  std::shared_ptr<TreeData> model = data.tree();
};

TEST_F(TreeDataTest, ServerStatusesMapToDisplayStatuses) {
  struct Case {
    int server;
    bool ownWaterer;
    int shown;
  };
  // Only server status 0 looks at the waterers: with the own id among them it shows as watered,
  // without it as waterable. The last two rows show that unknown statuses, here 3 and -7, fall
  // back to waterable, even when the own player is in the list.
  const Case cases[] = {{0, false, TreeData::TREE_STATUS_CAN_WATERING},
                        {0, true, TreeData::TREE_STATUS_HAD_WATERING},
                        {1, false, TreeData::TREE_STATUS_FLOWERING},
                        {2, false, TreeData::TREE_STATUS_MATRUE},
                        {3, false, TreeData::TREE_STATUS_CAN_WATERING},
                        {-7, true, TreeData::TREE_STATUS_CAN_WATERING}};
  enterFarm(kOwn);
  for (const Case& c : cases) {
    // The own id stands second, so looking at the first waterer alone would not find it.
    const TreeBody::Waterers waterers =
        c.ownWaterer ? TreeBody::Waterers{{"x", "X"}, {kOwn, "Me"}} : TreeBody::Waterers{};
    push(TreeBody().whole(c.server, 30, 2, waterers));
    EXPECT_EQ(model->myTreeInfo()->statue, c.shown) << c.server << " " << c.ownWaterer;
  }
  EXPECT_EQ(model->currTreeInfo(), model->myTreeInfo());
  EXPECT_EQ(pal()->canGoldTree, 1);
}

TEST_F(TreeDataTest, TheRecordIsTheFarmOwnersAndAWateredFriendLosesItsMark) {
  // Before any farm the push goes to the friend's record; the own one stays unused.
  push(TreeBody().whole(0, 0, 1));
  EXPECT_EQ(model->currTreeInfo(), model->friendTreeInfo());
  EXPECT_EQ(model->myTreeInfo()->statue, TreeData::TREE_STATUS_CNA_NOT_USE);

  enterFarm(kFriend);
  // The own id among the waterers of a friend's tree does two things: the status becomes watered,
  // and the friend's canGoldTree drops from 1 to 0.
  push(TreeBody().whole(0, 0, 3, {{"a", "A"}, {kOwn, "Me"}}));
  const TreeInfo& tree = *model->friendTreeInfo();
  EXPECT_FALSE(model->isMine());
  EXPECT_EQ(tree.statue, TreeData::TREE_STATUS_HAD_WATERING);
  EXPECT_EQ(tree.wateringNum, 3);
  ASSERT_EQ(tree.waterPlayersList.size(), 2U);
  EXPECT_EQ(tree.waterPlayersList[1].name, "Me");
  EXPECT_EQ(pal()->canGoldTree, 0);
}

TEST_F(TreeDataTest, AddedWaterersAppendAndAStatusUpdateKeepsThem) {
  enterFarm(kOwn);
  // Added before any whole tree: appended to the empty list, the status of server status 0.
  push(TreeBody().added(1, {{"a", "A"}}));
  // An added body carries no status, so the change to watered can come only from the own id among
  // the new waterers.
  push(TreeBody().added(2, {{kOwn, "Me"}}));
  // The reference is read again after later pushes, so it relies on the model updating this record
  // in place.
  const TreeInfo& tree = *model->myTreeInfo();
  EXPECT_EQ(tree.waterPlayersList.size(), 2U);
  EXPECT_EQ(tree.wateringNum, 2);
  EXPECT_EQ(tree.statue, TreeData::TREE_STATUS_HAD_WATERING);

  push(TreeBody().status(1, 90));
  EXPECT_EQ(tree.statue, TreeData::TREE_STATUS_FLOWERING);
  EXPECT_EQ(tree.matureTime(), 90);
  EXPECT_EQ(tree.waterPlayersList.size(), 2U);
  // An unknown kind reads no further and changes nothing.
  push(TreeBody().i32(5).i32(1).i32(2).i32(0));
  EXPECT_EQ(tree.statue, TreeData::TREE_STATUS_FLOWERING);
}

TEST_F(TreeDataTest, APushThatDoesNotFitChangesNothing) {
  enterFarm(kOwn);
  // The baseline is flowering, 4 waterings, one waterer and 40 seconds. The bad bodies carry other
  // values, such as status 2 or 9 waterings, so a record written while the body is still being
  // read would show. In "status cut" the status itself is complete and only the seconds lack a
  // byte.
  push(TreeBody().whole(1, 40, 4, {{"a", "A"}}));
  const struct {
    const char* name;
    TreeBody body;
    std::size_t cut;
  } cases[] = {
      {"whole, waterer cut", TreeBody().whole(0, 0, 9, {{"b", "B"}, {"c", "C"}}), 1},
      {"whole, no count", TreeBody().whole(2, 0, 9), 4},
      {"whole, count beyond the body", TreeBody().i32(-1).i32(1).i32(2).i32(0).i32(9).i32(3), 0},
      {"whole, negative count", TreeBody().i32(-1).i32(1).i32(2).i32(0).i32(9).i32(-1), 0},
      {"added, waterer cut", TreeBody().added(9, {{"b", "B"}}), 10},
      {"status cut", TreeBody().status(2, 0), 1},
      {"no kind", TreeBody().i8(1), 0}};
  for (const auto& c : cases) {
    push(c.body, c.cut);
    const TreeInfo& tree = *model->myTreeInfo();
    EXPECT_EQ(tree.statue, TreeData::TREE_STATUS_FLOWERING) << c.name;
    EXPECT_EQ(tree.wateringNum, 4) << c.name;
    EXPECT_EQ(tree.waterPlayersList.size(), 1U) << c.name;
    EXPECT_EQ(tree.matureTime(), 40) << c.name;
  }
}

TEST_F(TreeDataTest, TimeToMaturityCountsFromTheWholeSecondItWasSetIn) {
  enterFarm(kOwn);
  loop.advance(1700);
  push(TreeBody().status(1, 10));
  const TreeInfo& tree = *model->myTreeInfo();
  // Set at 1.7 s and stored from second 1: the 0.7 s already count.
  EXPECT_EQ(tree.matureTime(), 9);
  // The stored start is second 1, so maturity falls at 11 s and the result is the whole seconds
  // left until then. At 2.000 s exactly 9 remain; at 2.001 s 8.999 remain, which gives 8. After 11
  // s it stays at 0 and does not turn negative.
  loop.advance(300);
  EXPECT_EQ(tree.matureTime(), 9);
  loop.advance(1);
  EXPECT_EQ(tree.matureTime(), 8);
  loop.advance(9000);
  EXPECT_EQ(tree.matureTime(), 0);
  loop.advance(60000);
  EXPECT_EQ(tree.matureTime(), 0);
}

TEST_F(TreeDataTest, TheAwardTableReadsItsRowsAndGivesZerosWithoutOne) {
  // The table is read from the game config, so the config has to be set before init runs. The
  // values come out in the order exp, money, reputation, tulingzhu, action, and an id without a
  // row gives five zeros.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      "<Config><WaterCounts><WaterCount id=\"2\" exp=\"10\" money=\"0\" reputation=\"3\" "
      "tulingzhu=\"4\" action=\"5\"/></WaterCounts></Config>");
  WaterCountType::init();
  EXPECT_EQ(WaterCountType::getWaterCouts(2).value, (std::vector<int>{10, 0, 3, 4, 5}));
  EXPECT_EQ(WaterCountType::getWaterCouts(9).value, (std::vector<int>{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace home
