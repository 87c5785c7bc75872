/*
 * Checks the window where a leader answers applications to the family. The tests first push a
 * detail, the refuse flag and a member list, then open the window over that model and compare its
 * rows, buttons and requests. Tapping a row's button sends an operation but leaves the list alone;
 * the rows are redrawn from the model when the matching result arrives. The permission masks
 * decide whether the refuse box is shown and the invite button works, so they are set before
 * opening.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyMembersFixture.h"
#include "family/Family.h"
#include "family/FamilyEnum.h"
#include "family/FamilyInviteView.h"
#include "family/FamilyRecruit.h"
#include "family/FamilyRecruitView.h"
#include "family/FamilyTabs.h"
#include "family/RecruitBox.h"
#include "familywar/CliffordView.h"
#include "familywar/DonateView.h"
#include "platform/text/TextField.h"
#include "ui/CheckBox.h"

namespace family {
namespace {

constexpr std::size_t kHeader = core::FrameHeader::SIZE;

class FamilyRecruitViewTest : public testing::FamilyMembersFixture {
 protected:
  std::shared_ptr<FamilyRecruitView> recruit() { return view->familyRecruit(); }
  // Valid only between opening and closing, as the layout is dropped when the window closes.
  FamilyRecruit& win() { return *recruit()->layoutObject(); }

  // The own family, refusing applications or not, with the player as leader and these
  // applicants; then the window opened over it.
  void open(const std::vector<std::string>& applicants, int refuse = 0) {
    // The detail comes first, so that the own family has a record to take the flag from the result
    // that follows.
    push(Mod_Family::DETAIL, testing::FamilyBody().detail(kFamily, "青云", kMe, 3, 1));
    // The refuse-applications flag as a setting's result leaves it.
    push(Mod_Family::OPERATOR_RESULT, testing::result(FamilyEnum::FAMILY_SHIELD_SUCCESS, refuse));
    std::vector<testing::Slot> slots{{.guid = kMe, .name = "我", .post = 3}};
    for (std::size_t i = 0; i < applicants.size(); ++i) {
      // Levels rise from 20 with the index, so a row can be told by its level.
      slots.push_back({.guid = applicants[i],
                       .name = "申请" + std::to_string(i),
                       .post = 0,
                       .level = 20 + static_cast<int>(i)});
    }
    push(Mod_Family::MEMBERLIST, testing::memberList(kFamily, slots));
    recruit()->show();
    ASSERT_TRUE(waitFor([&] { return recruit()->inStage(); }));
  }
  std::vector<std::string> rowGuids() {
    std::vector<std::string> guids;
    for (const auto& row : win().rows()) guids.push_back(row->guid());
    return guids;
  }
  // Takes a single digit, 0 to 9, which keeps the GUIDs at one length.
  static std::string applicant(int i) { return "00000000000000c" + std::to_string(i); }
};

TEST_F(FamilyRecruitViewTest, TenApplicantsStackWithoutGapsShowingNameAndLevel) {
  permissions(0, 0, 0, 0);
  std::vector<std::string> guids;
  for (int i = 0; i < 10; ++i) guids.push_back(applicant(i));
  open(guids);
  // Applicants keep the order of their slots; nothing sorts them.
  ASSERT_EQ(rowGuids(), guids);
  const auto& rows = win().rows();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height()) << i;
  }
  const auto level = std::dynamic_pointer_cast<platform::TextField>(rows[3]->getChild("_level"));
  // The fourth applicant, at index 3, has level 20 + 3.
  EXPECT_EQ(level->text(), "23");
}

TEST_F(FamilyRecruitViewTest, AcceptSendsOneRecruitAndRedrawsOnlyOnItsSuccess) {
  permissions(0, 0, 0, 0);
  open({applicant(1), applicant(2)});
  tap(win().rows()[0]->getChild("_ok"));
  tap(win().rows()[0]->getChild("_ok"));  // within 200 ms: not sent again
  const auto requests = sent(770, kHeader + 24);
  ASSERT_EQ(requests.size(), 1u);
  platform::ByteArray body = requests[0];
  EXPECT_EQ(body.length(), 24u);
  EXPECT_EQ(body.readInt(), 2);
  EXPECT_EQ(body.readUTFBytes(20), applicant(1));
  // The model changes only with a member list; a result draws what it holds.
  Family::SelfFamily()->PreMemberList.erase(Family::SelfFamily()->PreMemberList.begin());
  // The model now holds one applicant, but result 26 is not the success of a recruit, so the
  // window must still show both old rows.
  push(Mod_Family::OPERATOR_RESULT, testing::result(26));
  EXPECT_EQ(rowGuids(), (std::vector<std::string>{applicant(1), applicant(2)}));
  // Result 23 is that success, and the redraw picks up the shorter list.
  push(Mod_Family::OPERATOR_RESULT, testing::result(23));
  EXPECT_EQ(rowGuids(), std::vector<std::string>{applicant(2)});
}

TEST_F(FamilyRecruitViewTest, RefuseSendsItsOperationAndAResultAfterClosingDrawsNothing) {
  permissions(0, 0, 0, 0);
  open({applicant(1)});
  tap(win().rows()[0]->getChild("_refuse"));
  const auto requests = sent(770, kHeader + 24);
  ASSERT_EQ(requests.size(), 1u);
  platform::ByteArray body = requests[0];
  EXPECT_EQ(body.readInt(), 3);
  recruit()->close();
  // The layout is gone by now, so a listener that still tried to draw would have nothing to draw
  // on.
  push(Mod_Family::OPERATOR_RESULT, testing::result(62));
  EXPECT_FALSE(recruit()->layoutObject());
}

// Bit 15 gives the mask 32768 and bit 10 gives 1024. The flag is on in every case, so the box must
// be checked even where it is hidden.
TEST_F(FamilyRecruitViewTest, TheRefuseBoxShowsOnlyWithItsBitAndTheInviteButtonNeedsBit10) {
  const struct {
    std::uint32_t leader;
    bool box;
    bool invite;
  } cases[] = {{bits({15}), true, false}, {bits({10}), false, true}, {0, false, false}};
  for (const auto& [mask, box, invite] : cases) {
    permissions(0, 0, 0, mask);
    open({}, 1);
    EXPECT_EQ(win().refuseApply()->visible(), box) << mask;
    EXPECT_TRUE(win().refuseApply()->checked()) << mask;
    const auto button =
        std::dynamic_pointer_cast<platform::InteractiveObject>(win().inviteButton());
    EXPECT_EQ(button->mouseEnabled(), invite) << mask;
    // A disabled button ignores the mouse and carries a filter; an enabled one has none, so both
    // checks follow the same expectation.
    EXPECT_EQ(button->filters().empty(), invite) << mask;
    // Closed so that the next case opens the window under its own mask.
    recruit()->close();
  }
}

TEST_F(FamilyRecruitViewTest, TheBoxSendsItsStateAndShowsTheFlagTheResultLeaves) {
  permissions(0, 0, 0, bits({15}));
  open({}, 0);
  ASSERT_FALSE(win().refuseApply()->checked());
  tap(win().refuseApply());
  // The box changes at once on the tap, before any answer.
  ASSERT_TRUE(win().refuseApply()->checked());
  const auto requests = sent(770, kHeader + 8);
  ASSERT_EQ(requests.size(), 1u);
  platform::ByteArray body = requests[0];
  // Two integers, the operation 16 and the new state, with no GUID field.
  EXPECT_EQ(body.length(), 8u);
  EXPECT_EQ(body.readInt(), 16);
  EXPECT_EQ(body.readInt(), 1);
  push(Mod_Family::OPERATOR_RESULT, testing::result(67, 0));
  // The result carries 0 although the player ticked the box: the flag the server reports wins over
  // what was tapped.
  EXPECT_FALSE(win().refuseApply()->checked());
}

TEST_F(FamilyRecruitViewTest, InviteOpensTheInviteWindowBesideTheApplicants) {
  permissions(0, 0, 0, bits({10}));
  open({});
  tap(win().inviteButton());
  ASSERT_TRUE(waitFor([&] { return view->familyInvite()->inStage(); }));
  // Unlike the donation tab, the invite window does not close this one.
  EXPECT_TRUE(recruit()->inStage());
}

// The tabs are copied: the first window opened closes this one and drops its layout.
TEST_F(FamilyRecruitViewTest, TheDonationAndPrayerTabsOpenTheirWindows) {
  open({});
  const FamilyTabs tabs = win().tabs();
  tabs.onDonate();
  EXPECT_TRUE(waitFor([&] { return view->donate()->inStage(); }));
  tabs.onClifford();
  EXPECT_TRUE(waitFor([&] { return view->clifford()->inStage(); }));
}

TEST_F(FamilyRecruitViewTest, OpeningAndClosingLeavesNoListeners) {
  permissions(0, 0, 0, 0);
  // This first opening happens before the measurement, so what is built once is not taken for a
  // leak.
  open({applicant(1)});
  recruit()->close();
  const support::Leftovers before = settledLeftovers();
  recruit()->show();
  // No wait is needed here, because the window's movie was already loaded by the first opening.
  ASSERT_TRUE(recruit()->inStage());
  recruit()->close();
  EXPECT_EQ(settledLeftovers(), before);
}

}  // namespace
}  // namespace family
