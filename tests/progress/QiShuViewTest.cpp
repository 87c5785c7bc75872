/*
 * Runs the research window against a scripted server and checks its cells, buttons, prompts and
 * the requests that taps send. The fixture loads the tables, wires view, model and controllers,
 * connects, and leaves one free research queue. push() sends a technology update and waits until
 * the model has announced it, after which cells can be read. What a tap does depends on the
 * entry's level and cool-down, on the queue and on the gold, which tests set before tapping.
 * Received bytes are used up by requests(), so the opening's request has to be taken before an
 * action is checked.
 */
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "character/Mod_Home.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "formation/DeployType.h"
#include "hud/EventQueueData.h"
#include "hud/QueueType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "progress/QiShuData.h"
#include "progress/QiShuView.h"
#include "progress/TechnologyTpye.h"
#include "progress/research/QiShu.h"
#include "progress/research/QiShuBox.h"
#include "shell/tip/Tip.h"
#include "shell/tip/TipView.h"
#include "support/BodyWriter.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/TxtComponent.h"

namespace progress {
namespace {

using hud::EventQueueData;

// Deriving with itself as the argument keeps the type through chained writes, so a whole chain can
// be passed to push().
struct Body : support::BodyWriter<Body> {};

// The research window over its built stand-in movie, the home table on a loopback connection
// to the scripted server, a research queue whose limit is 60 seconds.
class QiShuViewTest : public shell::testing::WindowFixture {
 protected:
  // Byte counts to wait for: the request of the first opening, and an action request, whose last 8
  // bytes are two integers. Too small a count would end the wait before the request is complete,
  // too large a one would never be met.
  static constexpr std::size_t kEnter = 7 + 4 + 20;
  static constexpr std::size_t kAction = 7 + 8;

  QiShuViewTest() {
    packMovie("qishu");
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <Technologys>
        <Technology id="1" name="灵田" openlevel="1" TechonologyDetaillConfig="T1"/>
        <Technology id="2" name="攻击" openlevel="20" TechonologyDetaillConfig="T1"/>
        <Technology id="3" name="防御" openlevel="30" TechonologyDetaillConfig="T1"/>
        <Technology id="4" name="生命" openlevel="30" TechonologyDetaillConfig="T1"/>
        <Technology id="5" name="经验" openlevel="30" TechonologyDetaillConfig="T1"/>
      </Technologys>
      <T1><TechonologyDetail level="0" times="0,0,20"/><TechonologyDetail level="1" times="0,0,40"/>
        <TechonologyDetail level="2" times="0,0,40"/></T1>
      <AttrDatas/>
      <Matrixs><Matrix id="1" name="一字阵" pos="4" level="0" MatrixLevelConfig="M1" playerlevel="1"/>
        <Matrix id="2" name="锋矢阵" pos="4" level="0" MatrixLevelConfig="M1" playerlevel="20"/>
        <Matrix id="3" name="鹤翼阵" pos="4" level="0" MatrixLevelConfig="M1" playerlevel="30"/>
        <Matrix id="4" name="雁行阵" pos="4" level="0" MatrixLevelConfig="M1" playerlevel="30"/>
        <Matrix id="5" name="八卦阵" pos="4" level="0" MatrixLevelConfig="M1" playerlevel="30"/></Matrixs>
      <M1><MatrixLevel level="1"/><MatrixLevel level="2"/></M1>
      <Queues><Queue id="2" type="1" bshow="1" targetui="technologyWin" timeupperlimit="60"/></Queues>
    </Config>)");
    // The three init calls need the config above. The fixture's queue in turn needs
    // QueueType::init, since setQueue looks up queue 2.
    TechnologyTpye::init();
    formation::DeployType::init();
    hud::QueueType::init();
    view->init(&model, &ctrl);
    // The qualified name calls the init of DataBase itself. The model is a shared instance and
    // gets this fixture's view as a raw pointer.
    model.DataBase::init(view.get(), &ctrl);
    player = model.player();
    // At level 10, technology 1 and formation 1 are open, while technology 2 and formation 2, both
    // opening at 20, are the first locked ones.
    player->roleInfo.level = 10;
    player->playerId = "00000000000000a1";
    ctrl.playerCtrl()->ownData = player;
    ctrl.qiShuCtrl()->ownData = model.qiShu();
    core::LangManager::init(platform::Xml::parse(
        "<Language><Langs>"
        "<Lang id=\"17\"><text>确定</text></Lang><Lang id=\"18\"><text>取消</text></Lang>"
        "<Lang id=\"900\"><text><![CDATA[清除冷却需要 $<1> 元宝]]></text></Lang>"
        "<Lang id=\"712\"><text>升级</text></Lang><Lang id=\"3230\"><text>学习</text></Lang>"
        "<Lang id=\"3231\"><text>加速</text></Lang><Lang id=\"1546\"><text>级</text></Lang>"
        "<Lang id=\"715\"><text>元宝不足</text></Lang>"
        "</Langs></Language>"));
    core::Mod::Modules().at(character::Mod_Home::MODULE).bind(model);
    // gold is read at each call, so a test can change what the player can pay after the window is
    // open.
    useAmounts([this] { return core::View::PlayerAmounts{0, gold, 0}; });
    // push() waits on this counter, so the listener has to be in place before the first push.
    model.patch(character::Mod_Home::TECHNOLOGY_UPDATE, core::DataListener([this] { ++m_pushes; }));
    EXPECT_TRUE(loadResources({"ToolBar"}));
    model.onConnect([] {});
    EXPECT_TRUE(support::connectClient(loop, model, game));
    // Without this the list could still hold a queue from elsewhere, as it is static and not part
    // of the fixture.
    setQueue(EventQueueData::EM_QUEUE_FREE, 0);
  }
  // The queue list outlives the fixture, so it is emptied for the next test. The view is released
  // here, while the members of this class still exist.
  ~QiShuViewTest() override {
    EventQueueData::_list().clear();
    view.reset();
  }

  std::shared_ptr<QiShuView> window() { return view->qishu(); }
  std::shared_ptr<QiShu> layout() { return window()->layoutObject(); }

  // Replaces the list by a single research queue, with id 2 to match the config. ms is in
  // milliseconds, while the limit of 60 in the config is in seconds.
  void setQueue(int status, std::uint32_t ms) {
    EventQueueData::_list().clear();
    auto queue = std::make_shared<EventQueueData>();
    queue->EventId = 2;
    queue->EventType = EventQueueData::EM_QUEUE_SCICENCE;
    queue->Config = hud::QueueType::getQueue(2);
    queue->setStatus(status);
    queue->LifeTime = ms;
    EventQueueData::_list().push_back(queue);
  }
  void open() { showWindow(*window()); }
  // Compares the counter with its value before sending, so a second push is not mistaken for the
  // first, even when it changes nothing visible.
  void push(Body body) {
    const std::size_t before = m_pushes;
    game.send(support::replyFrame(611, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return m_pushes > before; }));
  }
  using Sent = support::SentInts;
  std::vector<Sent> requests(std::size_t bytes) { return support::sentInts(loop, game, bytes); }
  void expectNothingSent() { support::expectNothingSent(loop, game); }
  std::shared_ptr<QiShuBox> cell(std::size_t index) { return layout()->boxes().at(index); }
  static std::string text(const core::BaseSpritePane& pane, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(pane.getChild(name))->text();
  }
  std::string label(std::size_t index) {
    return std::dynamic_pointer_cast<ui::TxtComponent>(cell(index)->getChild("_BtnUpgrade"))
        ->text();
  }
  // The clock moves 250 ms before each tap, so two taps never fall on the same moment. That time
  // also runs off a cool-down, which the tests with seconds left have to allow for.
  void tapCell(std::size_t index) {
    loop.advance(250);
    tap(cell(index)->getChild("_BtnUpgrade"));
  }

  support::FakeGameServer game;
  core::Data& model = core::Data::getInstance(loop);
  std::shared_ptr<character::PlayerData> player;
  std::uint32_t gold = 10;
  std::size_t m_pushes = 0;
};

TEST_F(QiShuViewTest, OnlyTheFirstOpeningEntersTheMuseumAndTheCellsShowTheEntries) {
  open();
  ASSERT_TRUE(game.waitForBytes(loop, kEnter));
  const auto sent = support::splitRequests(game.received());
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].number, 579);
  // Leaves nothing of the first request behind for expectNothingSent at the end.
  game.clearReceived();
  // Technologies 1 (open) and 2 (locked, the last), formations 1 and 2 (locked, the last).
  ASSERT_GE(layout()->boxes().size(), 5U);
  // Technologies 1 and 2 fill cells 0 and 1, formations 1 and 2 the next two. The fifth box exists
  // but is hidden, as boxes beyond the entries are kept and not removed.
  EXPECT_EQ(text(*cell(0), "_TxtName"), "灵田1级");
  EXPECT_EQ(text(*cell(1), "_TxtName"), "攻击1级");
  EXPECT_EQ(text(*cell(2), "_TxtName"), "一字阵0级") << "not learned";
  EXPECT_EQ(cell(0)->Instance()->name(), "item0");
  EXPECT_TRUE(cell(3)->Instance()->visible());
  EXPECT_FALSE(cell(4)->Instance()->visible());
  EXPECT_FALSE(layout()->getChild("_TxtNothing")->visible());

  window()->close();
  EXPECT_FALSE(window()->inStage());
  open();
  // Entering is remembered across a close, so a second opening sends no 579.
  expectNothingSent();
}

TEST_F(QiShuViewTest, ATapLearnsUpgradesOrAsksToSpeedUp) {
  open();
  requests(kEnter);
  // Index 1, 0 seconds, level 0: a technology that is not learned yet and not cooling down.
  push(Body().i32(1).u32(0).i32(0));
  EXPECT_EQ(label(0), "学习");
  tapCell(0);
  // The first integer is the action, 0 to learn, 1 to upgrade and 2 to speed up; the second is the
  // technology's id.
  EXPECT_EQ(requests(kAction), (std::vector<Sent>{{608, {0, 1}}}));
  push(Body().i32(1).u32(0).i32(3));
  tapCell(0);
  EXPECT_EQ(requests(kAction), (std::vector<Sent>{{608, {1, 1}}}));
  // Cell 2 is formation 1, which is not learned. Formations use request 606 with the same order of
  // action and id.
  tapCell(2);
  EXPECT_EQ(requests(kAction), (std::vector<Sent>{{606, {0, 1}}}));

  // 61 seconds and some left at the taps: the push comes at a whole second.
  loop.advance(1000 - loop.getTimer() % 1000);
  push(Body().i32(1).u32(62).i32(3));
  EXPECT_EQ(label(0), "加速");
  tapCell(0);
  // A started minute costs a whole one: 61 seconds make 2. The three taps take 750 ms of the 62
  // seconds, so the price stays at 2 throughout.
  EXPECT_EQ(alertText(), "清除冷却需要 2 元宝");
  // Declining must neither send anything nor keep the next tap from asking again.
  answerAlert("_no");
  expectNothingSent();
  tapCell(0);
  answerAlert("_yes");
  EXPECT_EQ(requests(kAction), (std::vector<Sent>{{608, {2, 1}}}));

  // No reply followed the request, so the entry is still cooling down and the price is still 2.
  // With 1 gold the tap ends in a tip, without a prompt or a request.
  gold = 1;
  tapCell(0);
  EXPECT_EQ(alertText(), "(no box)");
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find("元宝不足"), std::string::npos);
  expectNothingSent();
}

TEST_F(QiShuViewTest, ABusyQueueSendsBelowItsLimitAndPromptsFromItOn) {
  open();
  requests(kEnter);
  struct Case {
    std::uint32_t ms;
    bool sends;
  };
  // The limit itself already prompts: 59 seconds send the upgrade, 60 and 61 do not. Technology 1
  // has its starting level 1 and no cool-down, so the prompt can come from the queue alone.
  for (const Case c : {Case{59'000, true}, Case{60'000, false}, Case{61'000, false}}) {
    SCOPED_TRACE(c.ms);
    setQueue(EventQueueData::EM_QUEUE_BUSY, c.ms);
    tapCell(0);
    if (c.sends) {
      EXPECT_EQ(requests(kAction), (std::vector<Sent>{{608, {1, 1}}}));
      EXPECT_EQ(alertText(), "(no box)");
    } else {
      EXPECT_NE(alertText(), "(no box)") << "the queue's speed-up prompt";
      answerAlert("_no");
      expectNothingSent();
    }
  }
}

TEST_F(QiShuViewTest, TheSpeedUpTipTellsTheMinutesLeftWhenShown) {
  open();
  requests(kEnter);
  // Left time counts from the whole second of the push. Sent in the middle of a second, it would
  // lose the rest, and the last check, with 150 - 60 - 89 = 1 second left, could read 0.
  loop.advance(1000 - loop.getTimer() % 1000);
  push(Body().i32(1).u32(150).i32(3));
  const auto button = cell(0)->getChild("_BtnUpgrade");
  // The texts of the hover box as the pointer comes over the button and moves on it.
  const auto shown = [&] {
    button->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_OVER));
    button->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_MOVE));
    std::string texts;
    // Collects the text of all fields in the tip, depth first. It is a std::function because the
    // lambda calls itself, which it could not do under an auto name.
    std::function<void(const platform::DisplayObjectPtr&)> walk = [&](const auto& object) {
      if (const auto field = std::dynamic_pointer_cast<platform::TextField>(object)) {
        texts += field->text();
      } else if (const auto box =
                     std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object)) {
        for (int i = 0; i < box->numChildren(); ++i) walk(box->getChildAt(i));
      }
    };
    walk(dynamic_cast<shell::Tip&>(view->tipV()->tip()).content());
    // Leaving the button ends the hover, so the next call brings the tip up anew and its text is
    // made from the time left then.
    button->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_OUT));
    return texts;
  };
  EXPECT_EQ(shown(), "清除冷却需要 3 元宝");
  // No push or redraw happens in between, so a text fixed at the push would still say 3. 90
  // seconds round up to 2 minutes, and the last second still costs 1.
  loop.advance(60'000);
  EXPECT_EQ(shown(), "清除冷却需要 2 元宝") << "90 seconds left, no redraw since the push";
  loop.advance(89'000);
  EXPECT_EQ(shown(), "清除冷却需要 1 元宝");
}

TEST_F(QiShuViewTest, TheCoolDownIsRedAboveTwentyMinutesAndGoneAtZero) {
  open();
  const auto clip =
      std::dynamic_pointer_cast<platform::MovieClip>(layout()->getChild("_mcCoolTime"));
  const auto field = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("_txt"));
  EXPECT_FALSE(clip->visible());
  // 1200 seconds are exactly 20 minutes and still white; 1201 is the first red value.
  window()->updateCoolTime(1200);
  EXPECT_TRUE(clip->visible());
  EXPECT_EQ(field->text(), "00:20:00");
  EXPECT_NE(field->htmlText().find("#ffffff"), std::string::npos);
  window()->updateCoolTime(1201);
  EXPECT_NE(field->htmlText().find("#ff0000"), std::string::npos);
  window()->updateCoolTime(0);
  EXPECT_FALSE(clip->visible());
}

TEST_F(QiShuViewTest, AResultDrawsEveryButtonAgainFromItsEntry) {
  open();
  requests(kEnter);
  const auto button = [&](std::size_t index) {
    return std::dynamic_pointer_cast<platform::InteractiveObject>(
        cell(index)->getChild("_BtnUpgrade"));
  };
  const auto locked = cell(1);
  EXPECT_FALSE(locked->Instance()->filters().empty());
  EXPECT_FALSE(button(1)->mouseEnabled());
  // A locked cell greys its whole sprite and disables _BtnUpgrade, but _btn stays live and sends
  // the upgrade for technology 2.
  tap(locked->getChild("_btn"));
  EXPECT_EQ(requests(kAction), (std::vector<Sent>{{608, {1, 2}}})) << "_btn always takes taps";

  // Disables the button of the open entry by hand, so that its return can come from the server's
  // result alone.
  layout()->enabledOneBtn(*cell(0)->entry(), false);
  EXPECT_FALSE(button(0)->filters().empty());
  platform::ByteArray result;
  result.setEndian(platform::Endian::Little);
  result.writeInt(core::OperatorResult::TECH_LEVEL_UP_BEGIN);
  game.send(
      support::replyFrame(character::Mod_Home::HOME_ACTION_RESULT.protocol_res, result.bytes()));
  // The redraw takes each button's state from its own entry. Simply enabling all buttons would
  // pass this wait but fail the checks on the locked cell that follow.
  ASSERT_TRUE(waitFor([&] { return button(0)->mouseEnabled(); }));
  EXPECT_TRUE(button(0)->filters().empty());
  EXPECT_FALSE(button(1)->mouseEnabled()) << "a locked entry still ignores its button";
  EXPECT_FALSE(locked->Instance()->filters().empty());
}

TEST_F(QiShuViewTest, AnEmptyListShowsTheNothingText) {
  open();
  // Passes an empty list directly, since the config gives the player entries at any level.
  layout()->update({});
  EXPECT_TRUE(layout()->getChild("_TxtNothing")->visible());
}

}  // namespace
}  // namespace progress
