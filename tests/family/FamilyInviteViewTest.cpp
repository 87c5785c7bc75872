/*
 * Covers both sides of a family invitation: the window that sends one by name and the dialog that
 * opens when one arrives. The sending tests open the window, tap its button and read the request's
 * bytes field by field. The receiving tests push an invitation from the server and then accept,
 * decline or close the dialog. The last test repeats both rounds to show that nothing stays
 * behind.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyMembersFixture.h"
#include "family/FamilyInvite.h"
#include "family/FamilyInviteJoin.h"
#include "family/FamilyInviteJoinView.h"
#include "family/FamilyInviteView.h"
#include "platform/text/TextField.h"

namespace family {
namespace {

constexpr std::size_t kHeader = core::FrameHeader::SIZE;

class FamilyInviteViewTest : public testing::FamilyMembersFixture {
 protected:
  std::shared_ptr<FamilyInviteView> invite() { return view->familyInvite(); }
  std::shared_ptr<FamilyInviteJoinView> dialog() { return view->familyinvitejoin(); }
  // Returns once the dialog is on the stage, so callers may use its layout object straight away.
  void pushInvite(const std::string& inviter, const std::string& family, const std::string& guid,
                  int level, int count) {
    push(Mod_Family::FAMILY_INVITE, testing::invitation(inviter, family, guid, level, count));
    ASSERT_TRUE(waitFor([&] { return dialog()->inStage(); }));
  }
};

TEST_F(FamilyInviteViewTest, AnEmptyNameGoesOutZeroFilledWithTheSentTipAndTheWindowCloses) {
  invite()->show();
  ASSERT_TRUE(waitFor([&] { return invite()->inStage(); }));
  tap(invite()->layoutObject()->getChild("_Iinvite"));
  // The body is an operation number of 4 bytes and a name field of 32. An empty name isn't held
  // back by the client: the request goes out with 32 zero bytes.
  const auto requests = sent(770, kHeader + 36);
  ASSERT_EQ(requests.size(), 1u);
  platform::ByteArray body = requests[0];
  ASSERT_EQ(body.length(), 36u);
  EXPECT_EQ(body.readInt(), 8);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(body.readByte(), 0) << i;
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips.back().find("邀请已发送"), std::string::npos);
  EXPECT_FALSE(invite()->inStage());
}

TEST_F(FamilyInviteViewTest, ANameIsSentAsTyped) {
  invite()->show();
  ASSERT_TRUE(waitFor([&] { return invite()->inStage(); }));
  invite()->layoutObject()->nameField()->setText("张三 ");
  tap(invite()->layoutObject()->getChild("_Iinvite"));
  platform::ByteArray body = sent(770, kHeader + 36).at(0);
  EXPECT_EQ(body.readInt(), 8);
  // The trailing space survives, so the name isn't trimmed on its way out.
  EXPECT_EQ(body.readUTFBytes(32), "张三 ");
}

TEST_F(FamilyInviteViewTest, AnInvitationOpensTheDialogAndASecondReplacesItsValues) {
  pushInvite("<b>甲</b>", "青云", "00000000000000f7", 3, 12);
  const auto join = dialog()->layoutObject();
  // The tags in the inviter's name appear as typed characters; read as markup they would be
  // missing from the text.
  EXPECT_EQ(join->inviteTip()->text(), "<b>甲</b>邀请你加入家族【青云】");
  EXPECT_EQ(join->familyInfo()->text(), "家族：青云 等级：3 人数：12 活跃：0");
  pushInvite("乙", "紫霞", "00000000000000f8", 5, 9);
  // The second invitation fills the dialog already open instead of building another, so the
  // pointer taken earlier stays valid.
  EXPECT_EQ(dialog()->layoutObject(), join);
  EXPECT_EQ(join->inviteTip()->text(), "乙邀请你加入家族【紫霞】");
  EXPECT_EQ(join->familyInfo()->text(), "家族：紫霞 等级：5 人数：9 活跃：0");
  tap(join->getChild("_ok"));
  const auto requests = sent(770, kHeader + 28);
  ASSERT_EQ(requests.size(), 1u);
  platform::ByteArray body = requests[0];
  // The 28 bytes are the operation number, a guid of 20 and a closing integer. The guid must be
  // that of the second invitation, since accepting the first family after its values were replaced
  // would join the wrong one.
  ASSERT_EQ(body.length(), 28u);
  EXPECT_EQ(body.readInt(), 0);
  EXPECT_EQ(body.readUTFBytes(20), "00000000000000f8");
  EXPECT_EQ(body.readInt(), 1);
  EXPECT_FALSE(dialog()->inStage());
}

TEST_F(FamilyInviteViewTest, DecliningClosesTheDialogAndTellsTheServerNothing) {
  pushInvite("甲", "青云", "00000000000000f7", 3, 12);
  tap(dialog()->layoutObject()->getChild("_cancel"));
  EXPECT_FALSE(dialog()->inStage());
  // An invitation as a marker: it is the only request that went out.
  invite()->show();
  ASSERT_TRUE(waitFor([&] { return invite()->inStage(); }));
  tap(invite()->layoutObject()->getChild("_Iinvite"));
  const auto requests = sent(770, kHeader + 36);
  ASSERT_EQ(requests.size(), 1u);
  platform::ByteArray body = requests[0];
  EXPECT_EQ(body.readInt(), 8);
}

TEST_F(FamilyInviteViewTest, OpeningAndClosingLeavesNoListeners) {
  invite()->show();
  ASSERT_TRUE(waitFor([&] { return invite()->inStage(); }));
  invite()->close();
  pushInvite("甲", "青云", "00000000000000f7", 3, 12);
  dialog()->close();
  // Measured after one full round, so whatever the first opening creates for good is already
  // included and only growth from the second round would show.
  const support::Leftovers before = settledLeftovers();
  invite()->show();
  ASSERT_TRUE(invite()->inStage());
  invite()->close();
  pushInvite("甲", "青云", "00000000000000f7", 3, 12);
  dialog()->close();
  EXPECT_EQ(settledLeftovers(), before);
}

}  // namespace
}  // namespace family
