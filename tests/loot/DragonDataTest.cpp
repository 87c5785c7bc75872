/*
 * Checks how the dragon model changes with each server push. Every test writes a body with
 * DragonBody, pushes it under its action record and reads the model, which keeps its state from
 * one push to the next within a test. The last test feeds shortened bodies straight to the parser,
 * to show that neither the model nor a listener reacts to them.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DragonFixture.h"
#include "loot/DragonData.h"
#include "loot/Mod_Dragon.h"

namespace loot {
namespace {

using testing::DragonBody;
using testing::kOwnGuid;
using testing::kPill;
using testing::kStone;

class DragonDataTest : public testing::DragonFixture {
 protected:
  std::vector<bool> opened() {
    std::vector<bool> out;
    for (const auto& cave : model()->caveList()) out.push_back(cave->open);
    return out;
  }
};

TEST_F(DragonDataTest, TheCaveListOpensOnlyCavesOneToFiveFlaggedWithOne) {
  struct Case {
    const char* name;
    std::vector<int> flags;
    std::vector<bool> open;
  };
  // Eleven flags travel, but only indexes 1 to 5 stand for caves, and only the value 1 opens one.
  // In the second case index 3 holds a 2, so just caves 1 and 5 open. The writer fills missing
  // flags with 0.
  const std::vector<Case> cases = {
      {"index 0 and 6 to 10", {1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, {false, false, false, false, false}},
      {"flag 2 at 3", {0, 1, 0, 2, 0, 1}, {true, false, false, false, true}},
      {"all five", {0, 1, 1, 1, 1, 1}, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    push(Mod_Dragon::UPDATE_CAVE_LIST, DragonBody().caves(c.flags, 1, 0, 500));
    EXPECT_EQ(opened(), c.open) << c.name;
  }
  EXPECT_EQ(model()->currCave()->hp, 500);
}

TEST_F(DragonDataTest, ANewCurrentCaveEmptiesTheMessagesAndReportsTheChangeOnce) {
  const auto message = DragonBody().message(0, 0, kOwnGuid, "", {{0, kPill, 1}});
  push(Mod_Dragon::UPDATE_CAVE_LIST, DragonBody().caves({}, 1, 0, 100));
  push(Mod_Dragon::UPDATE_DROP_MSG, message);
  // Same level with fewer hit points. Cave 1 is current from the start, so neither this push nor
  // the first one counts as a change.
  push(Mod_Dragon::UPDATE_CAVE_LIST, DragonBody().caves({}, 1, 0, 90));
  EXPECT_EQ(model()->myDropMsg().size(), 1u) << "the same cave keeps the messages";
  EXPECT_FALSE(model()->currCaveIsChange());

  push(Mod_Dragon::UPDATE_DROP_MSG, DragonBody().message(0, 0, "else", "他", {{0, kPill, 1}}));
  // Level 2, state 1, 700 hit points: a fight result can move the current cave too, and it then
  // empties both message lists just as a new cave list would.
  push(Mod_Dragon::FIGHT_RESULT, DragonBody().i32(2).i32(1).i32(700));
  EXPECT_TRUE(model()->myDropMsg().empty());
  EXPECT_TRUE(model()->otherDropMsg().empty());
  EXPECT_TRUE(model()->currCaveIsChange());
  EXPECT_FALSE(model()->currCaveIsChange()) << "reading clears the flag";
  EXPECT_EQ(model()->getCaveByLevel(2)->state, 1);
  EXPECT_EQ(model()->getCaveByLevel(2)->hp, 700);
}

TEST_F(DragonDataTest, OnlyItemSlotsOfTheDropListHoldItems) {
  // The other 87 slots arrive as kind 1 with a value of 7. They stay empty pointers but keep their
  // place, so a slot number is also the index in the list.
  push(Mod_Dragon::UPDATE_DROP_LIST, DragonBody().drops({0, 5, 89}, kStone));
  const auto& list = model()->dropList();
  ASSERT_EQ(list.size(), 90u);
  std::vector<int> filled;
  for (std::size_t slot = 0; slot < list.size(); ++slot) {
    if (list[slot]) filled.push_back(static_cast<int>(slot));
  }
  EXPECT_EQ(filled, (std::vector<int>{0, 5, 89}));
  EXPECT_EQ(list[89]->tableId(), kStone);
  EXPECT_EQ(list[89]->num(), 2);
}

TEST_F(DragonDataTest, DropMessagesGoToTheOwnOrTheOthersList) {
  // Of six award slots, four are given and the writer fills the other two with value -1. Together
  // with the explicit -1, three slots drop out and three entries remain.
  push(Mod_Dragon::UPDATE_DROP_MSG,
       DragonBody().message(0, 0, kOwnGuid, "自己", {{0, kPill, 1}, {1, -1, 5}, {2, 30, 30}, {5, kStone, 1}}));
  const auto& mine = model()->myDropMsg();
  ASSERT_EQ(mine.size(), 3u) << "the slot of value -1 adds nothing";
  for (const auto& entry : mine) {
    // The own player's entries replace the name that was sent.
    EXPECT_EQ(entry.name, "您");
    EXPECT_TRUE(entry.isNew);
  }
  push(Mod_Dragon::UPDATE_DROP_MSG, DragonBody().message(1, 1, "else", "<b>张三</b>", {{4, 9, 2}}));
  ASSERT_EQ(model()->otherDropMsg().size(), 1u);
  // The name is stored as it came; escaping happens only when getDropMsg builds the text.
  EXPECT_EQ(model()->otherDropMsg()[0].name, "<b>张三</b>");
  EXPECT_FALSE(model()->otherDropMsg()[0].isNew) << "flag 1: already seen";
  EXPECT_EQ(model()->getNewDropList().size(), 3u);
  EXPECT_TRUE(model()->getNewDropList().empty()) << "the new marks are cleared";
}

TEST_F(DragonDataTest, TheDropTextLinksItemsCountsTheRestAndKeepsKingDropsApart) {
  // Kind 0 becomes an item link, kind 2 a count with its label, and kind 9, which has no text,
  // leaves only the heading line.
  push(Mod_Dragon::UPDATE_DROP_MSG,
       DragonBody().message(0, 0, kOwnGuid, "", {{0, kPill, 1}, {2, 30, 40}, {9, 1, 1}}));
  // The leading 1 marks a king drop. The guid still decides whose list it enters, so it shows up
  // only under getDropMsg(true, true).
  push(Mod_Dragon::UPDATE_DROP_MSG, DragonBody().message(1, 0, kOwnGuid, "", {{5, kStone, 1}}));
  push(Mod_Dragon::UPDATE_DROP_MSG, DragonBody().message(0, 0, "else", "<i>", {{1, 3, 7}}));
  EXPECT_EQ(model()->getDropMsg(true),
            "您[1439]\n<font color='#ffffff'>物品 <u><a href='event:12010001'>体力药</a></u></font>\n"
            "您[1439]\n<font color='#00FF00'>40人物经验</font>\n"
            "您[1439]\n");
  EXPECT_EQ(model()->getDropMsg(true, true),
            "您[1439]\n<font color='#00aeef'>牌魂 <u><a href='event:12040001'>幸运石</a></u></font>\n");
  // The name is escaped, so a player called <i> cannot add markup to the text.
  EXPECT_EQ(model()->getDropMsg(false), "&lt;i&gt;[1439]\n<font color='#0000FF'>7声望</font>\n");
  EXPECT_EQ(model()->getDropMsg(false, true), "");
}

TEST_F(DragonDataTest, ResultCodesShowTheirTipAndMoveTheKingAndTheCaves) {
  int maxKills = 0;
  model()->onMaxKill = [&maxKills] { ++maxKills; };
  push(Mod_Dragon::OPER_RESULT, DragonBody().i32(1).i32(4));
  EXPECT_TRUE(model()->getCaveByLevel(4)->open);
  push(Mod_Dragon::OPER_RESULT, DragonBody().i32(18).i32(0));
  EXPECT_TRUE(model()->hasKing());
  push(Mod_Dragon::OPER_RESULT, DragonBody().i32(21).i32(0));
  EXPECT_FALSE(model()->hasKing());
  // Code 13 is the one that calls onMaxKill. Code 99 is unknown, yet it is kept as the last result
  // id.
  push(Mod_Dragon::OPER_RESULT, DragonBody().i32(13).i32(0));
  push(Mod_Dragon::OPER_RESULT, DragonBody().i32(99).i32(0));
  EXPECT_EQ(maxKills, 1);
  EXPECT_EQ(model()->operResultId(), 99);
  EXPECT_EQ(shownTips(), (std::vector<std::string>{"[1440]", "[1452]", "[1453]", "[1447]"})) << "99 has no tip";
}

// A body a byte short of its layout changes nothing and runs no window's listener.
TEST_F(DragonDataTest, ABodyThatEndsEarlyChangesNothing) {
  // A complete list first, so that slot 3 holds an item which the shortened empty list below could
  // wrongly remove.
  push(Mod_Dragon::UPDATE_DROP_LIST, DragonBody().drops({3}, kStone));
  struct Case {
    const core::ActionRecord* record;
    DragonBody body;
  };
  const std::vector<Case> cases = {
      {&Mod_Dragon::OPER_RESULT, DragonBody().i32(18).i32(0)},
      {&Mod_Dragon::FIGHT_RESULT, DragonBody().i32(3).i32(1).i32(5)},
      {&Mod_Dragon::UPDATE_DROP_MSG, DragonBody().message(0, 0, kOwnGuid, "", {{0, kPill, 1}})},
      {&Mod_Dragon::UPDATE_CAVE_LIST, DragonBody().caves({0, 1, 1, 1, 1, 1}, 4, 1, 9)},
      {&Mod_Dragon::UPDATE_DROP_LIST, DragonBody().drops({}, kStone)},
      {&Mod_Dragon::UPDATE_KING_HP, DragonBody().i32(77)},
  };
  int heard = 0;
  const core::DataListener counted([&heard] { ++heard; });
  for (const Case& c : cases) {
    // The listener is attached to one record at a time and taken off again, so any call counted
    // comes from the body just parsed.
    data.patch(*c.record, counted);
    platform::ByteArray cut = c.body.buffer(1);
    data.parseSocketData(cut, c.record->protocol_res);
    data.cancelPatch(*c.record, counted);
  }
  EXPECT_EQ(heard, 0);
  // Each check from here on matches a value that one of the bodies would have set: the king by
  // code 18, level 3 or 4, the message, cave 2's flag, the emptied slot 3 and the king's 77 hit
  // points.
  EXPECT_FALSE(model()->hasKing());
  EXPECT_EQ(model()->currCaveLevel(), 1);
  EXPECT_TRUE(model()->myDropMsg().empty());
  EXPECT_FALSE(model()->getCaveByLevel(2)->open);
  EXPECT_TRUE(model()->dropList()[3]);
  EXPECT_EQ(model()->kingCaveInfo()->hp, 0);
  EXPECT_TRUE(shownTips().empty());
}

}  // namespace
}  // namespace loot
