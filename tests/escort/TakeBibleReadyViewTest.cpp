/*
 * Opens the preparation window on a role set by a server reply and reads back its labels, its five
 * role pictures and the messages its buttons cause. Each paid button checks its conditions first,
 * then asks with the price, and sends its request only after a yes. The ingots and the VIP level
 * are set by the tests before a button is pressed.
 */
#include <string>

#include <gtest/gtest.h>

#include "EscortWindowFixture.h"
#include "escort/ready/TakeBibleReady.h"
#include "escort/ready/TakeBibleReadyView.h"

namespace escort {
namespace {

using testing::EscortBody;

class TakeBibleReadyViewTest : public testing::EscortWindowFixture {
 protected:
  // This body runs before the base fixture is torn down, so the window is closed while the view
  // that owns it still exists.
  ~TakeBibleReadyViewTest() override { ready()->close(); }
  std::shared_ptr<ready::TakeBibleReadyView> ready() { return view->takeBibleReady(); }
  std::string label(const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(ready()->layout()->getChild(name))->text();
  }
  // The role arrives before the window is shown, so the window has to pick it up from the model as
  // it opens.
  void showWith(int role) {
    reply(Mod_Take_Bible::REFRESH_ROLE, 910, EscortBody().i32(role).bytes());
    ready()->show();
    ASSERT_TRUE(waitFor([&] { return ready()->inStage(); }));
  }
  void press(const char* name) { tap(ready()->layout()->getChild(name)); }
};

TEST_F(TakeBibleReadyViewTest, TheRoleShowsItsLengthInMinutesAndItsRewardAtTheLevel) {
  struct Case {
    int role;
    const char* time;
    const char* money;
    const char* rep;
  };
  // The length is shown in minutes with a fraction where needed: 20.5 stands for 1230 seconds.
  // Picture frame 2 marks the current role and frame 1 the other four.
  for (const Case& c : {Case{2, "30分", "1500", "16"}, Case{3, "20.5分", "1000", "33"}}) {
    SCOPED_TRACE(c.role);
    showWith(c.role);
    EXPECT_EQ(label("_EscortTime"), c.time);
    EXPECT_EQ(label("_MoneyReward"), c.money);
    EXPECT_EQ(label("_RepReward"), c.rep);
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(ready()->layout()->pictureFrame(id), id == c.role ? 2 : 1);
  }
  EXPECT_NE(label("_CurrentRole").find("【猪八戒】"), std::string::npos);
}

TEST_F(TakeBibleReadyViewTest, ARefreshChecksTheIngotsAsksWithThePriceAndGoesDarkUnlessAtTheTop) {
  showWith(2);
  ingots = 9;
  press("_RefreshAngel");
  EXPECT_EQ(alertText(), "(no box)");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_TRUE(tipShows("元宝不足"));
  ingots = 10;
  press("_RefreshAngel");
  EXPECT_EQ(alertText(), "花10元宝刷新？");
  answerAlert("_yes");
  sent(909, 0);
  // The old role goes dark as soon as the refresh is sent, and a picture lights up again only when
  // the reply names the new role.
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(ready()->layout()->pictureFrame(id), 1);
  reply(Mod_Take_Bible::REFRESH_ROLE, 910, EscortBody().i32(5).bytes());
  EXPECT_EQ(ready()->layout()->pictureFrame(5), 2);
  press("_RefreshAngel");
  answerAlert("_yes");
  sent(909, 0);
  EXPECT_EQ(ready()->layout()->pictureFrame(5), 2) << "the top role stays lit; the guard is off";
}

TEST_F(TakeBibleReadyViewTest, TheRefreshToTheTopChecksVipRoleAndIngotsInOrder) {
  struct Case {
    int vip;
    int role;
    std::uint32_t ingots;
    std::string box;
    std::string tip;
  };
  // Each case passes the checks of the ones before it and stops at the next: VIP, then role, then
  // ingots. 199 is one short of the price and 200 is just enough.
  for (const Case& c : {Case{2, 1, 500, "VIP不足", ""}, Case{3, 5, 500, "(no box)", "已是最高"},
                        Case{3, 1, 199, "(no box)", "元宝不足"}, Case{3, 1, 200, "花200元宝刷到顶？", ""}}) {
    SCOPED_TRACE(c.vip * 10 + c.role);
    ctrl.playerCtrl()->ownData->vipLevel = c.vip;
    ingots = c.ingots;
    tips.clear();
    showWith(c.role);
    press("_BtnRefreshTop");
    EXPECT_EQ(alertText(), c.box);
    EXPECT_EQ(tips.size(), c.tip.empty() ? 0u : 1u);
    if (!c.tip.empty()) {
      EXPECT_TRUE(tipShows(c.tip));
    }
    if (c.box != "(no box)") answerAlert("_no");
  }
  // The last case leaves VIP 3, role 1 and 200 ingots in place, so this press brings up the price
  // box again.
  press("_BtnRefreshTop");
  answerAlert("_yes");
  sent(924, 0);
}

TEST_F(TakeBibleReadyViewTest, StartSendsAndCloses) {
  showWith(1);
  press("_StartEscort");
  sent(911, 0);
  // The server has answered nothing yet, so the window closes on sending and not on a reply.
  EXPECT_FALSE(ready()->inStage());
}

}  // namespace
}  // namespace escort
