/*
 * Checks how the VIP window turns a level and its experience into a level frame, a progress bar, a
 * cost text and columns of privileges. The rows come from a small configuration, and the player's
 * values arrive as detail records through push(), which works whether the window is open or not.
 * An open window redraws on such a record, while a closed one ignores it and catches up at its
 * next showing. Layout and listener are kept from one showing to the next, so the tests compare
 * listener counts and leftovers across closings.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "character/VIPType.h"
#include "commerce/Vip.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/DataListener.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/FakeGameServer.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/DialogBox.h"
#include "ui/ScrollBar.h"
#include "ui/Symbol.h"
#include "ui/SymbolParts.h"

namespace commerce {
namespace {

using Attr = character::PlayerDetailAttrEnum;

// The VIP window over its built stand-in movie, the player's detail pushed over a loopback
// connection. VIP rows 0 to 5: 0 needs 10 experience, 1 needs 100, 5 (the top) 0; level 4
// has a long privilege list, level 5 one that no column shows.
class VipViewTest : public shell::testing::WindowFixture {
 protected:
  // Used both as the player's id and in the pushed record; the two have to agree for the record to
  // concern this player.
  static constexpr const char* kOwnGuid = "0000000100000001";

  VipViewTest() {
    // The numbered places in the cost text take the missing experience and the next level. At
    // level 1 with 50 of 100 they become 50 and 2.
    core::LangManager::init(platform::Xml::parse(
        "<Language><Langs><Lang id=\"2093\"><text>非VIP</text></Lang>"
        "<Lang id=\"3892\"><text>还需$&lt;1&gt;经验升到VIP$&lt;2&gt;</text></Lang>"
        "<Lang id=\"3894\"><text>已是最高等级</text></Lang></Langs></Language>"));
    std::string long4;
    // Each attribute starts with a space, which parts it from the exp attribute or from the
    // privilege before it. Without it the row would not be well-formed XML.
    for (int i = 1; i <= 12; ++i)
      long4 += " decs" + std::to_string(i) + "=\"特权" + std::to_string(i) + "\"";
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        "<Config><Vips><Vip level=\"0\" exp=\"10\"/>"
        "<Vip level=\"1\" exp=\"100\" decs1=\"体力\" decs2=\"-1\" decs3=\"仓库\"/>"
        "<Vip level=\"2\" exp=\"500\" decs1=\"招财\"/><Vip level=\"3\" exp=\"900\"/>"
        "<Vip level=\"4\" exp=\"2000\"" +
        long4 +
        "/>"
        "<Vip level=\"5\" exp=\"0\" decs1=\"第五级\"/></Vips></Config>");
    // Comes after the configuration is assigned, since init() gets no rows passed to it.
    character::VIPType::init();
    character::Mod_Player::registerHandlers(data);
    data.player()->playerId = kOwnGuid;
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }

  std::shared_ptr<VipView> vip() { return view->vip(); }
  std::shared_ptr<Vip> layout() { return vip()->layoutObject(); }
  void open() { showWindow(*vip()); }
  // The detail delta with the VIP level and experience, once its listeners ran.
  void push(std::int64_t level, std::int64_t exp) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    character::PlayerDetailDelta::write(body, kOwnGuid,
                                        {{Attr::EM_HUMAN_DETAIL_ATTR_VIP_LEVEL, core::Value(level)},
                                         {Attr::EM_HUMAN_DETAIL_ATTR_VIP_EXP, core::Value(exp)}});
    // push() returns once this counter has moved, so callers can check the window directly. The
    // listener refers to the local counter and is cancelled before the function ends.
    int routed = 0;
    const core::DataListener counted([&routed] { ++routed; });
    data.patch(character::Mod_Player::Get_Player_Detail, counted);
    game.send(
        support::replyFrame(character::Mod_Player::Get_Player_Detail.protocol_res, body.bytes()));
    EXPECT_TRUE(waitFor([&routed] { return routed > 0; }));
    data.cancelPatch(character::Mod_Player::Get_Player_Detail, counted);
  }
  // A missing child, or one that is no text field, gives a marker text. An expected empty string
  // therefore proves that the field exists and is empty.
  std::string text(const std::string& name) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(layout()->getChild(name));
    return field ? field->text() : "(no field)";
  }
  // Columns count from zero and levels from one: column 0 lists the privileges of level 1, column
  // 3 those of level 4.
  std::string privileges(int n) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(
        layout()->privilegeLayer(n)->getChildByName("_TxtNextVipInfo" + std::to_string(n)));
    return field ? field->text() : "(no field)";
  }
  // The first frame stands for no level, so the frame is the level plus one: level 0 is on frame
  // 1, level 5 on frame 6.
  int levelFrame() {
    return std::dynamic_pointer_cast<platform::MovieClip>(layout()->getChild("_TxtVipLevel"))
        ->currentFrame();
  }
  double barWidth() { return layout()->getChild("_ProgressBar")->width(); }
  std::size_t detailListeners() {
    return data.listenerCount(character::Mod_Player::Get_Player_Detail.module,
                              character::Mod_Player::Get_Player_Detail.action);
  }

  support::FakeGameServer game;
};

TEST_F(VipViewTest, ANewPlayerSeesNoLevelAndTheCostOfLevelOne) {
  open();
  EXPECT_EQ(levelFrame(), 1);
  EXPECT_EQ(layout()->levelText(), "非VIP");
  // Nothing was pushed, so level and experience are both 0. Row 0 needs 10, which leaves 10 - 0 =
  // 10 to the first level.
  EXPECT_EQ(text("_TxtBar"), "0/10");
  EXPECT_EQ(barWidth(), 0);
  EXPECT_EQ(text("_TxtNextVipCost"), "还需10经验升到VIP1");
}

TEST_F(VipViewTest, ADetailWhileShownRedrawsLevelBarAndCost) {
  open();
  push(1, 50);
  EXPECT_EQ(levelFrame(), 2);
  EXPECT_EQ(layout()->selfVip(), 1);
  EXPECT_EQ(layout()->levelText(), "VIP 1");
  EXPECT_EQ(text("_TxtBar"), "50/100");
  // Half of the 326-pixel bar: 326 * 50 / 100 = 163.
  EXPECT_EQ(barWidth(), 163);
  EXPECT_EQ(text("_TxtNextVipCost"), "还需50经验升到VIP2");

  // The top level: the top text, the bar against the top row's exp, which is 0 here.
  push(5, 150);
  EXPECT_EQ(levelFrame(), 6);
  EXPECT_EQ(layout()->currentVipExp(), 150);
  EXPECT_EQ(text("_TxtBar"), "150/0");
  // With a maximum of 0 there is no ratio to compute, and the bar is drawn full.
  EXPECT_EQ(barWidth(), Vip::BAR_WIDTH);
  EXPECT_EQ(text("_TxtNextVipCost"), "已是最高等级");
}

TEST_F(VipViewTest, TheBarStaysWithinItsWidthAndIsFullWithoutAMaximum) {
  struct Case {
    long long exp, expMax;
    double width;
  };
  // Unclamped, 150 of 100 would give 489 and -20 of 100 would give -65.2; they end at 326 and 0. A
  // maximum of zero or below means a full bar, even when the experience is 0 too.
  for (const Case c : {Case{50, 100, 163},
                       {100, 100, 326},
                       {150, 100, 326},
                       {-20, 100, 0},
                       {0, 100, 0},
                       {5, 0, 326},
                       {5, -3, 326},
                       {0, 0, 326}}) {
    EXPECT_EQ(Vip::barWidth(c.exp, c.expMax), c.width) << c.exp << "/" << c.expMax;
  }
}

TEST_F(VipViewTest, ClosedTheWindowKeepsItsLayoutAndListenerAndRedrawsAtTheNextShowing) {
  // The record may have other listeners already, so the test compares against this count and not
  // against a fixed number.
  const std::size_t before = detailListeners();
  open();
  const auto kept = layout();
  EXPECT_EQ(detailListeners(), before + 1);
  // A second showing while open changes nothing.
  vip()->show();
  EXPECT_EQ(detailListeners(), before + 1);

  // Closes through the dialog's own close symbol, the way a player would; the later closings call
  // close() directly.
  tap(std::static_pointer_cast<platform::DisplayObject>(
      ui::requirePart<ui::DialogBox>(*kept, "_win")->closeSymbol()));
  EXPECT_FALSE(vip()->inStage());
  EXPECT_EQ(layout(), kept);
  EXPECT_EQ(detailListeners(), before + 1);

  // A detail while hidden draws nothing.
  push(2, 250);
  // The player's data is at level 2 by now, but the hidden layout still shows the state of its
  // last drawing.
  EXPECT_EQ(levelFrame(), 1);
  EXPECT_EQ(text("_TxtBar"), "0/10");
  open();
  EXPECT_EQ(layout(), kept);
  // The showing itself redraws from the current data: level 2 gives frame 3, and row 2 supplies
  // the maximum of 500.
  EXPECT_EQ(levelFrame(), 3);
  EXPECT_EQ(text("_TxtBar"), "250/500");
  EXPECT_EQ(detailListeners(), before + 1);

  // Each later closing leaves the stage, the frame pulse and the delays as the first did.
  const auto closeAndSettle = [&] {
    vip()->close();
    // Advancing by the longer of the two delays lets both run out. Otherwise a pending timer could
    // differ between the two snapshots.
    loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  };
  closeAndSettle();
  const support::Leftovers closed = support::leftovers(*stage);
  open();
  closeAndSettle();
  EXPECT_EQ(support::leftovers(*stage), closed);
}

TEST_F(VipViewTest, ThePrivilegesOfLevelsOneToFourAreNumberedAndALongListScrolls) {
  // Pushed before the first showing, so the window has to pick up the level when it opens.
  push(5, 0);
  open();
  // The -1 in decs2 is skipped and takes no number, so the third attribute becomes item 2.
  EXPECT_EQ(privileges(0), "1、体力\n2、仓库\n");
  EXPECT_EQ(privileges(1), "1、招财\n");
  EXPECT_EQ(privileges(2), "");
  // rfind() with position 0 can match only at the start, so this tests the beginning of the text
  // and leaves the other ten items open.
  EXPECT_EQ(privileges(3).rfind("1、特权1\n2、特权2\n", 0), 0u);
  for (int n = 0; n < Vip::LIMIT; ++n) {
    EXPECT_EQ(privileges(n).find("第五级"), std::string::npos);
    const auto field = std::dynamic_pointer_cast<platform::InteractiveObject>(
        layout()->privilegeLayer(n)->getChildByName("_TxtNextVipInfo" + std::to_string(n)));
    ASSERT_TRUE(field);
    // The text takes no mouse input of its own.
    EXPECT_FALSE(field->mouseEnabled());
  }
  // Twelve lines pass the 114-pixel view and scroll; one line fits and stays.
  const auto& longList = *layout()->privilegeScroll(3);
  EXPECT_GT(layout()->privilegeLayer(3)->height(), Vip::SHOW_HEIGHT);
  EXPECT_TRUE(longList.maskShape());
  EXPECT_GT(longList.travel(), 0);
  // The list can travel although its bar is not shown.
  EXPECT_FALSE(longList.visible());
  EXPECT_FALSE(layout()->privilegeScroll(1)->maskShape());
  // A list that scrolls starts at the same height as one that does not, so the columns stay
  // aligned.
  EXPECT_EQ(layout()->privilegeLayer(1)->y(), layout()->privilegeLayer(3)->y());
}

}  // namespace
}  // namespace commerce
