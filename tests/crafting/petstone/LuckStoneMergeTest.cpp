/*
 * Runs luck-stone merges through the forge's confirm box and compares the frames that reach the
 * scripted server as request 765. A merge needs eight of the kind held, counted over the stacks of
 * bag and storage together.
 */
#include <string>

#include <gtest/gtest.h>

#include "StoneWindowFixture.h"
#include "crafting/EquipView.h"

namespace crafting {
namespace {

using items::ItemData;

class LuckStoneMergeTest : public testing::StoneWindowFixture {};

TEST_F(LuckStoneMergeTest, AConfirmedMergeSendsTheKindAtOnceWhileEightAreHeld) {
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kLuck, 6);
  // The bag's 6 are short of eight, so the merges below depend on the storage's 10 being counted
  // too: 6 + 10 = 16.
  hold(ItemData::EM_ITEM_CONTAINER_STORAGE, 0, kLuck, 10);
  const auto forge = view->equip();
  forge->onMix(kLuck, kLuckUp);
  EXPECT_NE(alertText().find("你确认消耗掉8个【"), std::string::npos) << alertText();
  answerAlert("_no");
  forge->onMix(kLuck, kLuckUp);
  answerAlert("_yes");
  forge->onMix(kLuck, kLuckUp);
  answerAlert("_yes");
  const Bytes expected = [] {
    Bytes both = ints(765, {kLuck});
    const Bytes again = ints(765, {kLuck});
    both.insert(both.end(), again.begin(), again.end());
    return both;
  }();
  EXPECT_EQ(takeSent(expected.size()), expected) << "no repeat guard between the two";
}

TEST_F(LuckStoneMergeTest, FewerThanEightHeldSendNothingAndSaySo) {
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kLuck, 7);
  tips.clear();
  view->equip()->onMix(kLuck, kLuckUp);
  answerAlert("_yes");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("合成材料数量不够"), std::string::npos);
  // A second stack brings the count to 7 + 1 = 8, exactly enough.
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 1, kLuck, 1);
  view->equip()->onMix(kLuck, kLuckUp);
  answerAlert("_yes");
  const Bytes expected = ints(765, {kLuck});
  EXPECT_EQ(takeSent(expected.size()), expected) << "only the merge with eight held";
}

}  // namespace
}  // namespace crafting
