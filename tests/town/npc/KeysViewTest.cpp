/*
 * Drives the gift-code window by typing and tapping, then checks the bytes that reach the server,
 * the tips raised and whether the window is still on the stage. A test usually runs open(),
 * redeem() to send a code and answer() to feed a result back. Sending and answering both go
 * through the event loop, so the loop has to be run before a result is read. The request guard
 * runs on the same loop's time, which is why tests advance it between two taps.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/utils/HtmlText.h"
#include "core/utils/LangManager.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"
#include "town/npc/Keys.h"
#include "town/npc/KeysView.h"
#include "ui/DialogBox.h"
#include "ui/Symbol.h"

namespace town {
namespace {

// Shorter than the 20-byte guid field of the request, so the tests also see the zero padding
// behind it.
constexpr const char* kGuid = "00000000000000ab";

// The gift-code window over the built stand-in movie, its requests and answers on a loopback
// connection to the scripted server.
class KeysViewTest : public shell::testing::WindowFixture {
 protected:
  KeysViewTest() {
    inPackage("assets/keys.vmv",
              readFile(std::filesystem::path(VORN_ASSET_DIR) / "assets/keys.vmv"));
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="1880"><text><![CDATA[加载中]]></text></Lang>
      <Lang id="1881"><text><![CDATA[请输入兑换码]]></text></Lang>
      <Lang id="1882"><text><![CDATA[兑换成功]]></text></Lang>
      <Lang id="1883"><text><![CDATA[已兑换过]]></text></Lang>
      <Lang id="1884"><text><![CDATA[兑换码不存在]]></text></Lang>
      <Lang id="1885"><text><![CDATA[背包已满]]></text></Lang>
    </Langs></Language>)"));
    ctrl.playerCtrl()->ownData->playerId = kGuid;
    data.registerTables();
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  // Layout is a shared instance that outlives the fixture. Without this a window left open by one
  // test would still be registered when the next one starts.
  ~KeysViewTest() override { core::Layout::getInstance().delLayoutObject<Keys>(); }

  std::shared_ptr<KeysView> keys() { return view->keys(); }
  void open() { showWindow(*keys()); }
  platform::TextFieldPtr field() {
    return std::dynamic_pointer_cast<platform::TextField>(keys()->layoutObject()->getChild("_key"));
  }
  // Types the code and taps the redeem button.
  void redeem(const std::string& code) {
    field()->setText(code);
    tap(keys()->layoutObject()->getChild("_ok"));
  }
  // Answers with the result and waits until its listener has run.
  void answer(int result) {
    int heard = 0;
    const core::DataListener counted([&heard] { ++heard; });
    data.patch(Mod_Npc::Keys, counted);
    // The result travels as four bytes with the lowest first. Only that lowest byte is filled, so
    // this helper can send results from 0 to 255.
    game.send(support::replyFrame(Mod_Npc::Keys.protocol_res,
                                  {static_cast<std::uint8_t>(result), 0, 0, 0}));
    ASSERT_TRUE(waitFor([&] { return heard > 0; }));
    data.cancelPatch(Mod_Npc::Keys, counted);
  }
  // The body of the one request sent since the last clear.
  support::FakeGameServer::Bytes sentBody() {
    const auto bytes = game.received();
    // A frame starts with 7 header bytes, of which the first two are the request number, low byte
    // first: bytes 0x34 0x12 would read as 0x1234. Whatever follows the header is returned, so a
    // second request in the record would end up inside this body.
    EXPECT_GE(bytes.size(), 7u);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, Mod_Npc::Keys.protocol_req);
    return {bytes.begin() + 7, bytes.end()};
  }

  // A title as the pop-up tip shows it.
  static std::string tip(const std::string& text) {
    return core::HtmlText::format(text, 14, core::HtmlText::Blue2, "", true);
  }

  support::FakeGameServer game;
};

TEST_F(KeysViewTest, AnEmptyCodeIsRefusedWithoutARequest) {
  open();
  EXPECT_EQ(field()->text(), "");
  tap(keys()->layoutObject()->getChild("_ok"));
  EXPECT_EQ(tips, std::vector<std::string>{tip("请输入兑换码")});
  // Gives a request time to arrive. Without it the empty record would prove nothing, since even a
  // sent request might still be on its way.
  loop.advance(10);
  EXPECT_TRUE(game.received().empty());
  EXPECT_TRUE(keys()->inStage());
}

TEST_F(KeysViewTest, TheCodeTravelsAsThirtyTwoBytesBesideTheOwnGuid) {
  // The field holds bytes, not characters. Eight letters are followed by 24 zero bytes, and 40
  // letters are cut to 32. The last code has 3 UTF-8 bytes for its first character plus 31
  // letters, 34 in all, so two letters fall away and 3 + 29 = 32 remain.
  const struct {
    std::string typed;
    std::string field;  // the 32 bytes sent
  } cases[] = {
      {"VORN2026", "VORN2026" + std::string(24, '\0')},
      {std::string(40, 'k'), std::string(32, 'k')},
      {"礼" + std::string(31, 'x'), "礼" + std::string(29, 'x')},  // cut inside the bytes
  };
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    game.clearReceived();
    redeem(c.typed);
    // 7 header bytes, 20 for the guid and 32 for the code make a frame of 59 bytes.
    ASSERT_TRUE(game.waitForBytes(loop, 7 + 20 + 32));
    std::string guid(kGuid);
    guid.resize(20, '\0');
    const auto body = sentBody();
    EXPECT_EQ(std::string(body.begin(), body.begin() + 20), guid);
    EXPECT_EQ(std::string(body.begin() + 20, body.end()), c.field);
    EXPECT_EQ(field()->text(), c.typed);  // the window keeps the code
    EXPECT_TRUE(keys()->inStage());
    loop.advance(201);  // past the repeat guard
  }
}

TEST_F(KeysViewTest, ASecondTapWithinTheRepeatGuardSendsNothing) {
  open();
  redeem("A1");
  ASSERT_TRUE(game.waitForBytes(loop, 7 + 52));
  // At 200 ms the guard still holds and A2 is dropped; one more millisecond lets A3 through. That
  // also shows a dropped tap does not start the guard again.
  loop.advance(200);
  redeem("A2");
  loop.advance(1);
  redeem("A3");
  ASSERT_TRUE(game.waitForBytes(loop, 2 * (7 + 52)));
  const auto bytes = game.received();
  // Exactly two frames, 118 bytes, so A2 left no trace. The second frame starts at 59 and its code
  // at 59 + 7 + 20, where A3 is read.
  ASSERT_EQ(bytes.size(), 2u * (7 + 52));
  EXPECT_EQ(std::string(bytes.begin() + 59 + 27, bytes.begin() + 59 + 29), "A3");
}

TEST_F(KeysViewTest, RefusedCodesLeaveTheWindowOpenAndARedeemedOneClosesIt) {
  open();
  redeem("VORN2026");
  // Results 2, 3 and 4 each have a tip of their own. The values 9 and 0 stand for results without
  // one: they raise no tip and leave the window and its code as they are.
  const struct {
    int result;
    std::vector<std::string> tips;
  } refused[] = {
      {2, {tip("已兑换过")}}, {3, {tip("兑换码不存在")}}, {4, {tip("背包已满")}}, {9, {}}, {0, {}}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.result);
    tips.clear();
    answer(c.result);
    EXPECT_EQ(tips, c.tips);
    EXPECT_TRUE(keys()->inStage());
    EXPECT_EQ(field()->text(), "VORN2026");
  }
  tips.clear();
  // Keeps the closed layout alive, so it can be checked for being detached. It also means the
  // layout of the next opening cannot reuse its address, which the comparison after reopening
  // relies on.
  const auto first = keys()->layoutObject();
  answer(1);
  EXPECT_EQ(tips, std::vector<std::string>{tip("兑换成功")});
  EXPECT_FALSE(keys()->inStage());
  EXPECT_FALSE(keys()->layoutObject());
  EXPECT_EQ(first->content()->parent(), nullptr);

  open();
  EXPECT_NE(keys()->layoutObject(), first);
  EXPECT_EQ(field()->text(), "");
}

TEST_F(KeysViewTest, AnswersAfterTheWindowClosedStillTipAndTheListenerStaysSingle) {
  open();
  tap(keys()->layoutObject()->getChild("_cancel"));
  EXPECT_FALSE(keys()->inStage());
  // The window listens for results beyond its own closing, so a late success still raises its tip
  // but does not bring the window back.
  answer(1);
  EXPECT_EQ(tips, std::vector<std::string>{tip("兑换成功")});
  EXPECT_FALSE(keys()->inStage());
  open();
  // Ours and none of a second opening: answer() patches its own one for the wait only.
  EXPECT_EQ(data.listenerCount(Mod_Npc::MODULE, Mod_Npc::Keys.action), 1u);
}

TEST_F(KeysViewTest, TheFrameCloseAndCancelLeaveNothingBehind) {
  // A first round before the baseline, so that anything set up once by the first opening is not
  // counted as left behind.
  open();
  tap(keys()->layoutObject()->getChild("_cancel"));
  // The longer of the two delays, so that both the layout pass after closing and the tip queue
  // have run before things are counted.
  loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  const auto before = support::leftovers(*stage);
  for (int round = 0; round < 2; ++round) {
    open();
    const auto layout = keys()->layoutObject();
    if (round == 0) {
      tap(keys()->layoutObject()->getChild("_cancel"));
    } else {
      // The frame is found by its type, as the first DialogBox among the layout's children. Its
      // close symbol is the second way out, next to the cancel button of round 0.
      std::shared_ptr<ui::DialogBox> frame;
      for (const auto& child : layout->Instance()->children()) {
        if (!frame) frame = std::dynamic_pointer_cast<ui::DialogBox>(child);
      }
      ASSERT_TRUE(frame);
      tap(std::static_pointer_cast<platform::DisplayObject>(frame->closeSymbol()));
    }
    EXPECT_FALSE(keys()->inStage());
    EXPECT_FALSE(keys()->layoutObject());
    loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
    EXPECT_EQ(support::leftovers(*stage), before) << round;
  }
}

}  // namespace
}  // namespace town
