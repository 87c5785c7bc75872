/*
 * Opens the family information window against scripted server replies and compares what it draws
 * and sends with fixed expectations. The usual path is openInfo(): it sets the GUID, shows the
 * window, checks the two requests and answers them with replies 773 and 780 once the window is on
 * the stage. The tests then read text fields, clips and member rows, or tap a button and look at
 * the packet or tip that follows. Requests repeated too soon are dropped, so pastGuard() comes
 * before a second opening.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilySearchFixture.h"
#include "family/PersonBox.h"
#include "platform/display/MovieClip.h"

namespace family {
namespace {

class FamilyViewInfoViewTest : public testing::FamilySearchFixture {
 protected:
  // Opens the window on the family, answering its detail and member-list requests.
  void openInfo(const testing::Row& family, const std::vector<testing::Slot>& slots,
                const std::string& placard = "") {
    // The GUID is in place before show(), whose packets must be 14 (detail) and then 20 (member
    // list); the vectors are compared in order.
    info()->guid = family.guid;
    info()->show();
    EXPECT_EQ(operations(2 * kGuid), (std::vector<int>{14, 20}));
    ASSERT_TRUE(waitFor([&] { return info()->inStage(); }));
    reply(773, detailBody(family, placard));
    reply(780, membersBody(family.guid, slots));
  }
  std::string text(const char* name) { return textOf(*infoWindow(), name); }
  // Gives null for a child that is not a movie clip; callers dereference the result at once, so
  // the name must be that of a clip.
  std::shared_ptr<platform::MovieClip> clip(const core::BaseSpritePane& pane, const char* name) {
    return std::dynamic_pointer_cast<platform::MovieClip>(pane.getChild(name));
  }
  static std::uint32_t colourOf(const PersonBox& row, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(row.getChild(name))->textColor();
  }

  // The rank counts from 0, so 4 is drawn as "5"; level and experience are drawn as they stand.
  const testing::Row kDragon{.guid = "fam-a",
                             .name = "青龙",
                             .rank = 4,
                             .level = 3,
                             .exp = 1500,
                             .members = 12,
                             .leader = "甲"};
};

// The slots are sent with posts 1, 3, 0, 1, 2 and must come out as 3, 2, 1, 1, the post 0 slot
// dropped. Of the two with post 1, 丁 precedes 丙 although 丙 was sent first, so arrival order does
// not settle the tie.
TEST_F(FamilyViewInfoViewTest, TheWindowShowsTheFiguresTheNoticeAsWrittenAndTheMembersInPostOrder) {
  openInfo(kDragon,
           {{.guid = "m3", .name = "丙", .post = 1, .level = 21},
            {.guid = "m1", .name = "甲", .post = 3, .level = 40},
            {.guid = "m0", .name = "候补", .post = 0},
            {.guid = "m4", .name = "丁", .post = 1, .group = 3, .position = 4},
            {.guid = "m2", .name = "乙", .post = 2, .offline = kServerTime - 600}},
           "<b>欢迎</b>");
  EXPECT_EQ(text("_TxtName"), "青龙");
  EXPECT_EQ(text("_TxtLeader"), "甲");
  EXPECT_EQ(text("_TxtLevel"), "3");
  EXPECT_EQ(text("_TxtRank"), "5");
  EXPECT_EQ(text("_TxtNum"), "12/20");
  EXPECT_EQ(text("_TxtExp"), "1500");
  // The notice field sits inside the _mcNotice container and is fetched through it. Its tags must
  // come back as plain characters, not be taken as markup.
  const auto notice = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      infoWindow()->getChild("_mcNotice"));
  EXPECT_EQ(
      std::dynamic_pointer_cast<platform::TextField>(notice->getChildByName("_TxtNotice"))->text(),
      "<b>欢迎</b>");

  const auto& rows = infoWindow()->members();
  ASSERT_EQ(rows.size(), 4u);  // the applicant is no member
  // 乙, the one sent with an offline time, is the grey row. 丁 has group 3 and position 4, which
  // become "III-5": a Roman numeral, then the position counted from 0.
  const struct {
    const char* name;
    const char* post;
    std::uint32_t colour;
    const char* sports;
  } expected[] = {{"甲", "族长", 0xFF6600, "--"},
                  {"乙", "长老", 0x888888, "--"},
                  {"丁", "成员", 0xFFFFFF, "III-5"},
                  {"丙", "成员", 0xFFFFFF, "--"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PersonBox& row = *rows[i];
    EXPECT_EQ(textOf(row, "_Name"), expected[i].name);
    EXPECT_EQ(textOf(row, "_Position"), expected[i].post) << i;
    EXPECT_EQ(textOf(row, "_SportRank"), expected[i].sports) << i;
    for (const char* field : {"_Name", "_Position", "_Level"}) {
      EXPECT_EQ(colourOf(row, field), expected[i].colour) << i << field;
    }
    // Backgrounds stripe the list: rows 0 and 2 show theirs, rows 1 and 3 hide it.
    EXPECT_EQ(row.getChild("_bg")->visible(), i % 2 == 0) << i;
    EXPECT_FALSE(row.getChild("_Shine")->visible());
    EXPECT_EQ(clip(row, "_sex")->currentFrame(), row.data()->sex);
    // Rows stack without gaps, so row 3 starts at three row heights.
    EXPECT_EQ(row.y(), static_cast<double>(i) * rows[0]->height());
  }
  EXPECT_EQ(textOf(*rows[0], "_Level"), "40");
}

TEST_F(FamilyViewInfoViewTest, TheTabsSwapTheMemberAndNoticePagesAndShowWhileOpenOnlyRedraws) {
  openInfo(kDragon, {});
  const auto person = clip(*infoWindow(), "_btnPerson");
  const auto notice = clip(*infoWindow(), "_btnNotice");
  // Frame 2 marks the tab whose page is open, frame 1 the other one.
  EXPECT_EQ(person->currentFrame(), 2);
  EXPECT_EQ(notice->currentFrame(), 1);
  EXPECT_TRUE(infoWindow()->getChild("_mcPerson")->visible());
  EXPECT_FALSE(infoWindow()->getChild("_mcNotice")->visible());
  tap(notice);
  EXPECT_EQ(person->currentFrame(), 1);
  EXPECT_EQ(notice->currentFrame(), 2);
  EXPECT_FALSE(infoWindow()->getChild("_mcPerson")->visible());
  EXPECT_TRUE(infoWindow()->getChild("_mcNotice")->visible());
  tap(person);
  EXPECT_TRUE(infoWindow()->getChild("_mcPerson")->visible());

  // With the repeat guard passed, silence after show() means that no request was made, not that
  // the guard dropped one.
  pastGuard();
  info()->show();
  EXPECT_TRUE(nothingSent());
  EXPECT_TRUE(info()->inStage());
}

TEST_F(FamilyViewInfoViewTest, ApplyingChecksLikeARowButAsksForNoApplicationsAfterwards) {
  auto& role = ctrl.playerCtrl()->ownData->roleInfo;
  openInfo({.guid = "fam-r", .name = "白虎", .refuse = 1}, {});
  // The player now has a family too, yet the tip is the refusal, so the family's refuse flag is
  // tested before the player's own membership.
  role.familyid = "fam-own";
  tap(infoWindow()->getChild("_Apply"));
  EXPECT_TRUE(lastTipIs("该家族暂不接受申请"));
  EXPECT_TRUE(nothingSent());

  // The second opening must send 14 and 20 again, which the repeat guard would drop without this
  // pause.
  info()->close();
  pastGuard();
  openInfo(kDragon, {});
  tap(infoWindow()->getChild("_Apply"));
  EXPECT_TRUE(lastTipIs("你已经加入了家族"));
  EXPECT_TRUE(nothingSent());

  // A GUID of all f stands for no family. With both checks passed, operation 0 goes out, and no
  // other request may follow it.
  role.familyid = "ffffffffffffffff";
  tap(infoWindow()->getChild("_Apply"));
  EXPECT_EQ(operations(kApply), (std::vector<int>{0}));
  EXPECT_TRUE(nothingSent());
}

// A list reply discards every record; the window keeps its GUID, so it neither reads a
// discarded record nor loses its family: a later redraw finds no record and keeps what it shows.
TEST_F(FamilyViewInfoViewTest, AListReplyWhileTheWindowIsOpenLeavesItOnItsFamilysGuid) {
  openList({{.guid = "fam-a", .name = "青龙", .rank = 0}});
  tap(listWindow()->rows().front()->getChild("_view"));
  EXPECT_EQ(operations(2 * kGuid), (std::vector<int>{14, 20}));
  ASSERT_TRUE(waitFor([&] { return info()->inStage(); }));
  reply(773, detailBody(kDragon));
  reply(780, membersBody("fam-a", {{.guid = "m1", .name = "甲", .post = 3}}));

  // The new list holds fam-b alone, so the record of fam-a is gone, and the detail that follows is
  // for a family the window does not show. Name and member row must both stay.
  reply(772, listBody({{.guid = "fam-b", .name = "白虎", .rank = 0}}));
  reply(773, detailBody({.guid = "fam-b", .name = "白虎", .rank = 0}));
  EXPECT_EQ(text("_TxtName"), "青龙");
  ASSERT_EQ(infoWindow()->members().size(), 1u);
  EXPECT_EQ(textOf(*infoWindow()->members().front(), "_Name"), "甲");

  pastGuard();
  tap(infoWindow()->getChild("_Apply"));
  // The GUID in the packet proves which family the window still stands for: after the 4-byte code
  // 0 comes a 20-byte field, which must read "fam-a".
  const auto sent = support::splitRequests(takeSent(kApply));
  ASSERT_EQ(sent.size(), 1u);
  platform::ByteArray body = sent[0].body;
  body.setEndian(platform::Endian::Little);
  EXPECT_EQ(body.readInt(), 0);
  EXPECT_EQ(body.readUTFBytes(20), "fam-a");
}

}  // namespace
}  // namespace family
