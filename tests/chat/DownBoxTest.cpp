/*
 * Fills a drop-down box with labelled rows and checks their layout, the choice callback, the
 * highlight and the clearing. A click on a row's back passes that row's record, with the player
 * data set beforehand, to the callback.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/DownBox.h"
#include "friend/FriendFixture.h"
#include "platform/display/MovieClip.h"

namespace chat {
namespace {

using DownBoxTest = testing::FriendFixture;

TEST_F(DownBoxTest, RowsStandWithoutGapsAndEveryTapIsAChoice) {
  DownBox box;
  box.setBoxData({{"a", 1}, {"b", 2}, {"c", 3}});
  ASSERT_EQ(box.rows().size(), 3U);
  EXPECT_EQ(box.rows()[1]->y(), box.rows()[0]->y() + box.rows()[0]->rowHeight());
  EXPECT_EQ(box.rows()[0]->width(), 140);

  std::vector<std::pair<int, int>> chosen;
  // The player data is kept as std::any and comes back with each choice; the receiver must cast to
  // the type that was put in, here int.
  box.setOnPlayerData(7);
  box.setOnSendData([&chosen](const DownBoxRecord& record, const std::any& player) {
    chosen.emplace_back(record.id, std::any_cast<int>(player));
  });
  const auto back = box.rows()[1]->Instance()->getChildByName("_Back");
  for (int i = 0; i < 2; ++i)
    back->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{2, 7}, {2, 7}}));

  // The pointer lights a row; leaving puts the light out.
  const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(back);
  back->dispatchEvent(platform::Event(platform::MouseEvent::MOUSE_OVER, true));
  EXPECT_EQ(clip->currentFrame(), 2);
  back->dispatchEvent(platform::Event(platform::MouseEvent::MOUSE_OUT, true));
  EXPECT_EQ(clip->currentFrame(), 1);

  // New data replaces the old rows, both in rows() and among the children.
  box.setBoxData({{"d", 4}});
  EXPECT_EQ(box.rows().size(), 1U);
  EXPECT_EQ(box.content()->numChildren(), 1);
  box.clear();
  EXPECT_TRUE(box.rows().empty());
}

}  // namespace
}  // namespace chat
