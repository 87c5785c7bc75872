/*
 * Sets up the escort road window with its tables, texts and own player, and connects the client to
 * a scripted server, so a test can feed it snapshots and pushes and read back the requests. open()
 * shows the road, takes its request 906, answers with snapshot 908 and waits until the layout is
 * on stage; part() and text() need that layout. Snapshots and pushes both go in through reply().
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "EscortBodies.h"
#include "WindowFixture.h"
#include "character/ExpType.h"
#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "core/mvc/registry/Controller.h"
#include "core/utils/LangManager.h"
#include "escort/Mod_Take_Bible.h"
#include "escort/TakeBibleController.h"
#include "escort/TakeBibleRoadView.h"
#include "escort/TakeBibleType.h"
#include "escort/road/Move.h"
#include "escort/road/TakeBibleRoad.h"
#include "escort/road/TakeBibleRole.h"
#include "escort/road/TakeBibleState.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"

namespace escort::testing {

// The escort windows over their built stand-in movies, the requests and replies on a loopback
// connection to the scripted server, the runners' and cool-down's seconds on the manual clock.
class EscortWindowFixture : public shell::testing::WindowFixture {
 protected:
  using Bytes = support::FakeGameServer::Bytes;

  EscortWindowFixture() {
    for (const char* stem : {"take_bible_road", "take_bible_ready"}) packMovie(stem);
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="1"><text><![CDATA[银币]]></text></Lang>
      <Lang id="2"><text><![CDATA[元宝]]></text></Lang>
      <Lang id="11"><text><![CDATA[声望]]></text></Lang>
      <Lang id="12"><text><![CDATA[等级]]></text></Lang>
      <Lang id="17"><text><![CDATA[确定]]></text></Lang>
      <Lang id="18"><text><![CDATA[取消]]></text></Lang>
      <Lang id="715"><text><![CDATA[元宝不足]]></text></Lang>
      <Lang id="1503"><text><![CDATA[VIP不足]]></text></Lang>
      <Lang id="2408"><text><![CDATA[已是最高]]></text></Lang>
      <Lang id="2410"><text><![CDATA[冷却中]]></text></Lang>
      <Lang id="2411"><text><![CDATA[已被抢光]]></text></Lang>
      <Lang id="3646"><text><![CDATA[护送角色]]></text></Lang>
      <Lang id="3647"><text><![CDATA[被抢次数]]></text></Lang>
      <Lang id="3651"><text><![CDATA[护送奖励]]></text></Lang>
      <Lang id="3652"><text><![CDATA[抢夺奖励]]></text></Lang>
      <Lang id="3653"><text><![CDATA[（等级差越大奖励越少）]]></text></Lang>
      <Lang id="3592"><text><![CDATA[唐僧]]></text></Lang>
      <Lang id="3593"><text><![CDATA[孙悟空]]></text></Lang>
      <Lang id="3594"><text><![CDATA[猪八戒]]></text></Lang>
      <Lang id="3595"><text><![CDATA[沙和尚]]></text></Lang>
      <Lang id="3596"><text><![CDATA[白龙马]]></text></Lang>
      <Lang id="3614"><text><![CDATA[冷却：]]></text></Lang>
      <Lang id="3617"><text><![CDATA[冷却]]></text></Lang>
      <Lang id="3618"><text><![CDATA[剩余]]></text></Lang>
      <Lang id="3619"><text><![CDATA[可抢$<1>次]]></text></Lang>
      <Lang id="3620"><text><![CDATA[可取经$<1>次]]></text></Lang>
      <Lang id="3643"><text><![CDATA[分]]></text></Lang>
      <Lang id="3644"><text><![CDATA[秒]]></text></Lang>
      <Lang id="3648"><text><![CDATA[剩余时间]]></text></Lang>
      <Lang id="3654"><text><![CDATA[当前角色：]]></text></Lang>
      <Lang id="3676"><text><![CDATA[已被抢两次]]></text></Lang>
      <Lang id="3683"><text><![CDATA[不能抢自己]]></text></Lang>
      <Lang id="3685"><text><![CDATA[抢夺次数已用完]]></text></Lang>
      <Lang id="3688"><text><![CDATA[抢$<1>的$<2>？]]></text></Lang>
      <Lang id="3691"><text><![CDATA[花$<1>元宝刷新？]]></text></Lang>
      <Lang id="3693"><text><![CDATA[花$<1>元宝刷到顶？]]></text></Lang>
      <Lang id="3694"><text><![CDATA[VIP2才能加速]]></text></Lang>
    </Langs></Language>)"));
    // Only id 2 has the accelerate attributes, only VIP level 3 has takeBibleRefreshToTop set, and
    // there is no row for id 4.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><quJings>)"
        R"(<quJing id="1" name="白龙马" color="FFFFFF" time="1200" money="100" reputation="100"/>)"
        R"(<quJing id="2" name="沙和尚" color="22AC38" time="1800" money="150" reputation="50")"
        R"( accelerateslow="30" acceleratefaster="55.5"/>)"
        R"(<quJing id="3" name="猪八戒" color="00AEEF" time="1230" money="100" reputation="100"/>)"
        R"(<quJing id="5" name="唐僧" color="FFF100" time="600" money="300" reputation="300"/>)"
        R"(</quJings><humanExps><humanExp level="40" exp="1" money="1000" prestige="33"/></humanExps>)"
        R"(<Vips><Vip level="0"/><Vip level="1"/><Vip level="2"/><Vip level="3" takeBibleRefreshToTop="1"/></Vips>)"
        R"(</Config>)");
    // These take no arguments, so the config has to be in place before them.
    TakeBibleType::init();
    character::ExpType::init();
    character::VIPType::init();
    auto services = core::View::Services{};
    // Tips are kept as text only, in the order shown; the other two arguments are dropped.
    services.showTip = [this](const std::string& text, const std::optional<std::string>&, int) {
      tips.push_back(text);
    };
    // Read at each call, so a test can change ingots after set-up and the next query gives the new
    // amount.
    services.playerAmounts = [this] { return core::View::PlayerAmounts{0, ingots, 0}; };
    view->setServices(std::move(services));
    // The escort model reads the own player from the data root, as the client's one record.
    ctrl.playerCtrl()->ownData = data.player();
    const auto player = ctrl.playerCtrl()->ownData;
    // The same id that snapshot() and change() use by default, so those bodies speak of the own
    // player.
    player->playerId = kOwn;
    // 40 is the one level the humanExps table above has a row for.
    player->roleInfo.level = 40;
    data.registerTables();
    ctrl.TakeBible()->ownData = data.takeBible();
    // Comes last, so that no reply can arrive while the records are still being wired.
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  ~EscortWindowFixture() override {
    road()->close();
    // A static flag, reset so the next test does not inherit it. The road before :: is the
    // namespace, not the method road(), since functions are ignored in that lookup.
    road::TakeBibleState::mainPlayer = false;
  }

  std::shared_ptr<TakeBibleRoadView> road() { return view->takeBibleRoad(); }
  // Null until the view has built its layout; part() and text() go through it unchecked, so they
  // need an open road.
  const std::shared_ptr<road::TakeBibleRoad>& layout() { return road()->layout(); }
  platform::DisplayObjectPtr part(const char* name) { return layout()->getChild(name); }
  std::string text(const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(part(name))->text();
  }
  // A reply whose record's listeners have run once it returns.
  void reply(const core::ActionRecord& record, int number, const Bytes& body) {
    int heard = 0;
    const core::DataListener counted([&heard] { ++heard; });
    // Patched before the send, so the reply's arrival is sure to be counted.
    data.patch(record, counted);
    game.send(support::replyFrame(number, body));
    ASSERT_TRUE(waitFor([&] { return heard > 0; }));
    data.cancelPatch(record, counted);
  }
  Bytes sent(int number, std::size_t size) { return support::sentBody(loop, game, number, size); }
  // Opens the road on a snapshot of these runners.
  void open(std::initializer_list<Runner> runners, int escorts = 2, int robs = 3, int cd = 0) {
    road()->show();
    // Showing the road asks for the runners with a request that has no body.
    sent(906, 0);
    // Copied into a named body, because the chain returns a reference to a temporary that ends
    // with this statement. The count must equal the entries appended next: two runners give 2 and
    // then two entries.
    EscortBody body = EscortBody().snapshot(1, escorts, robs, cd).i32(static_cast<int>(runners.size()));
    for (const Runner& runner : runners) body.runner(runner);
    reply(Mod_Take_Bible::GET_PLAYERS, 908, body.bytes());
    ASSERT_TRUE(waitFor([&] { return road()->inStage() && layout(); }));
    // One millisecond past the guard, so a test's first request is not held back as a repeat.
    loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
    tips.clear();  // the waiting notice
  }
  // Whether a pop-up tip shows these words.
  bool tipShows(const std::string& words) const {
    for (const std::string& tip : tips) {
      if (tip.find(words) != std::string::npos) return true;
    }
    return false;
  }
  void push(const EscortBody& body) { reply(Mod_Take_Bible::ADD_PLAYER, 913, body.bytes()); }

  std::uint32_t ingots = 100;
  // Declared here, it outlives the destructor body that closes the road and is destroyed before
  // the base fixture's members.
  support::FakeGameServer game;
};

}  // namespace escort::testing
