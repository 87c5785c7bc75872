/*
 * Feeds friend pushes into the chat model and checks the two dialogs that show them: the
 * recommended players and the players who added the own player. The fixture helpers write a body
 * field by field and push it under its protocol entry; the tests then tap buttons and compare the
 * sent bytes, the rows and the model's lists. Both dialogs send the same add-all request but let
 * go of their entries differently: recommendations leave once the batches are out or the friend
 * list names them, the others when their dialog is closed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FriendFixture.h"
#include "chat/friend/FriendAddNotice.h"
#include "chat/friend/FriendRecommand.h"
#include "chat/friend/FriendRecommandItem.h"
#include "chat/friend/FriendRecommandView.h"
#include "core/protocols/FrameHeader.h"

namespace chat {
namespace {

constexpr std::size_t kHeader = core::FrameHeader::SIZE;

class FriendRecommandViewTest : public testing::FriendFixture {
 protected:
  void recommend(int count) {
    testing::FriendBody body;
    body.guid("me").i32(count);
    for (int i = 0; i < count; ++i)
      body.recommended("p" + std::to_string(i), "P" + std::to_string(i));
    push(Mod_Friend::RECOMMAND_FRINED, body);
  }
  // Pushes the notice that a player added us. The fields are written without tags, so their order
  // here has to match the order in which the model reads them.
  void addedMe(const std::string& guid) {
    push(Mod_Friend::FRINED_ONLINE_STATE, testing::FriendBody()
                                              .guid(guid)
                                              .i32(FriendData::EM_NOTIFY_ON_ADDED)
                                              .i8(1)
                                              .i32(1)
                                              .i8(0)
                                              .i8(9)
                                              .i8(0)
                                              .name("N" + guid));
  }
  void friendsAre(const std::vector<std::string>& guids) {
    testing::FriendBody body;
    body.i16(1).i32(static_cast<int>(guids.size()));
    for (const auto& guid : guids) body.entry(guid, guid);
    push(Mod_Friend::GET_FRIEND_LIST, body);
  }
};

TEST_F(FriendRecommandViewTest, AddOneSendsTheNameAndTheFriendListTakesTheRowAway) {
  recommend(2);
  const auto dialog = view->friendRecommand();
  dialog->show();
  ASSERT_TRUE(dialog->inStage());
  ASSERT_EQ(dialog->window()->items().size(), 2U);
  tap(dialog->window()->items()[0]->Instance()->getChildByName("_BtnAgree"));
  auto adds = sent(Mod_Friend::FRINED_ACTION.protocol_req, kHeader + 76);
  ASSERT_EQ(adds.size(), 1U);
  // The name is the last field of the 76-byte body: 44 + 32 = 76.
  adds[0].setPosition(44);
  EXPECT_EQ(adds[0].readUTFBytes(32), "P0");

  // A friend list that names p0 takes its row out. Once p1 is in the list as well no row is left,
  // and the dialog closes itself.
  friendsAre({"p0"});
  ASSERT_EQ(dialog->window()->items().size(), 1U);
  EXPECT_EQ(dialog->window()->items()[0]->data()->name, "P1");
  friendsAre({"p0", "p1"});
  EXPECT_FALSE(dialog->inStage());
}

TEST_F(FriendRecommandViewTest, AddAllGoesOutInBatchesOfTwentyFiveAndEmptiesTheList) {
  recommend(30);
  const auto dialog = view->friendRecommand();
  dialog->show();
  tap(dialog->window()->Instance()->getChildByName("_Add"));
  // A batch body is a 20-byte guid, a 4-byte count and 20 bytes per player: 524 bytes for the
  // first 25 and 124 for the remaining 5, plus two frame headers.
  auto batches = sent(Mod_Friend::ADD_ALL_RECOMMAND.protocol_req,
                      2 * kHeader + (24 + 25 * 20) + (24 + 5 * 20));
  ASSERT_EQ(batches.size(), 2U);
  std::vector<int> counts;
  std::vector<std::string> guids;
  for (auto& body : batches) {
    EXPECT_EQ(body.readUTFBytes(20), "me");
    counts.push_back(body.readInt());
    while (body.bytesAvailable() >= 20) guids.push_back(body.readUTFBytes(20));
  }
  EXPECT_EQ(counts, (std::vector<int>{25, 5}));
  ASSERT_EQ(guids.size(), 30U);
  EXPECT_EQ(guids.front(), "p0");
  EXPECT_EQ(guids.back(), "p29");
  // No server answer is pushed before this check, so sending alone empties the list and closes the
  // dialog.
  EXPECT_TRUE(model()->recommandList.empty());
  EXPECT_FALSE(dialog->inStage());
  // The next show opens and closes at once.
  dialog->show();
  EXPECT_FALSE(dialog->inStage());
}

TEST_F(FriendRecommandViewTest, TheAddedMeDialogEmptiesItsListOnlyByItsOwnClose) {
  for (const char* guid : {"x", "y", "z"}) addedMe(guid);
  const auto notice = view->friendAddNotice();
  notice->show();
  ASSERT_TRUE(notice->inStage());
  EXPECT_EQ(notice->window()->title(), "好友添加");
  EXPECT_EQ(notice->window()->items().size(), 3U);
  tap(notice->window()->Instance()->getChildByName("_Add"));
  // Three players fit into one batch: 24 + 3 * 20 = 84 bytes after the header.
  EXPECT_EQ(sent(Mod_Friend::ADD_ALL_RECOMMAND.protocol_req, kHeader + 24 + 60).size(), 1U);
  EXPECT_EQ(model()->whichAddMe.size(), 3U);
  EXPECT_TRUE(notice->inStage());

  notice->window()->Instance()->getChildByName("_Win")->dispatchEvent(
      platform::Event(platform::Event::CLOSE, true));
  EXPECT_FALSE(notice->inStage());
  EXPECT_TRUE(model()->whichAddMe.empty());
  EXPECT_TRUE(notice->window()->items().empty());
  // The list starts again from one entry; the three that were closed away do not come back.
  addedMe("w");
  EXPECT_EQ(model()->whichAddMe.size(), 1U);

  // The recommendations dialog keeps its own window and the symbol's title.
  recommend(1);
  view->friendRecommand()->show();
  EXPECT_NE(view->friendRecommand()->window(), notice->window());
  EXPECT_EQ(view->friendRecommand()->window()->title(), "好友推荐");
}

}  // namespace
}  // namespace chat
