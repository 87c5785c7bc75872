/*
 * Drives the duel window with simulated pointer input and a scripted game server, and checks the
 * requests it sends and how it reacts to pushes. A push travels over the loopback connection into
 * the DanTiaoData model, and its listeners then act on the window; a drag or a tap goes the other
 * way and ends as bytes at the server. Both directions run on the loop, so a test waits for a
 * condition instead of looking at once. The layout is null while the window is closed.
 */
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DuelRequestBody.h"
#include "WindowFixture.h"
#include "activity/ActivitiesView.h"
#include "activity/HuoDongType.h"
#include "battle/WarData.h"
#include "battle/WarReportFixture.h"
#include "battle/view/DanTiaoWarView.h"
#include "core/protocols/DataUtils.h"
#include "formation/DanTiaoController.h"
#include "formation/DanTiaoData.h"
#include "formation/DantTiaoType.h"
#include "formation/Mod_DanTiao.h"
#include "formation/dantiao/DanTiao.h"
#include "formation/dantiao/DanTiaoView.h"
#include "formation/dantiao/MonsterIcon.h"
#include "formation/dantiao/WarGrid.h"
#include "hud/FunctionType.h"
#include "launcher/Config.h"
#include "platform/display/BitmapData.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/DialogBox.h"
#include "ui/Image.h"

namespace formation::dantiao {
namespace {

using Bytes = support::FakeGameServer::Bytes;

// The duel window over the built stand-in movie, its requests and pushes on a loopback
// connection to the scripted server.
class DanTiaoViewTest : public shell::testing::WindowFixture {
 protected:
  DanTiaoViewTest() {
    packMovie("chongwudantiao");
    for (const char* url : {"a.png", "b.png"})
      ui::Image::cache()[url] = std::make_shared<platform::BitmapData>(4, 4);
    // The config must be in place before the two init calls, and its activity 18 gives the window
    // its title. DanTiaos is empty, so waves have ids here but no rows.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><HuoDongs><HuoDong id="18" name="宠物战"/></HuoDongs><DanTiaos/></Config>)");
    activity::HuoDongType::init();
    DantTiaoType::init();
    data.registerTables();
    ctrl.danTiaoCtrl()->ownData = data.danTiao();
    // EXPECT_TRUE, since the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  ~DanTiaoViewTest() override { duel()->close(); }

  std::shared_ptr<DanTiaoView> duel() { return view->dantiao(); }
  std::shared_ptr<DanTiao> layout() { return std::dynamic_pointer_cast<DanTiao>(duel()->layout()); }
  void open() { showWindow(*duel()); }
  // The state push; returns once its listeners ran.
  void push(const Bytes& body) {
    int heard = 0;
    const core::DataListener counted([&heard] { ++heard; });
    data.patch(Mod_DanTiao::UPDATE, counted);
    game.send(support::replyFrame(Mod_DanTiao::UPDATE.protocol_res, body));
    ASSERT_TRUE(waitFor([&] { return heard > 0; }));
    data.cancelPatch(Mod_DanTiao::UPDATE, counted);
  }
  // The 36-byte body of the one request sent since the last clear.
  Bytes sentBody() {
    // Seven header bytes come before the 36 of the body, the first two holding the protocol number
    // low byte first: 402 arrives as 146 and 1. The exact size check fails when a second request
    // has come in as well.
    EXPECT_TRUE(game.waitForBytes(loop, 7 + 36));
    const Bytes bytes = game.received();
    EXPECT_EQ(bytes.size(), 7u + 36u);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 402);
    return {bytes.begin() + 7, bytes.end()};
  }
  static Bytes body(int kind, int from, const std::string& guid, int to, int skill) {
    return testing::duelRequestBody(kind, from, guid, to, skill);
  }
  platform::Point centre(int slot) {
    // Bounds are taken in stage coordinates because the pointer calls expect them.
    const auto bounds = layout()->petGridList()[slot].mc->content()->getBounds(stage.get());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }

  support::FakeGameServer game;
};

TEST_F(DanTiaoViewTest, TheActivityButtonTogglesTheWindowWithTheActivityTitle) {
  const auto strip = view->activities();
  strip->visibleBtnEffect(hud::FunctionType::DanTiao, "", true);
  strip->onStartActivity(hud::FunctionType::DanTiao);
  ASSERT_TRUE(waitFor([&] { return duel()->inStage(); }));
  EXPECT_FALSE(strip->highlighted(hud::FunctionType::DanTiao));
  const auto frame = std::dynamic_pointer_cast<ui::DialogBox>(layout()->getChild("_win"));
  EXPECT_EQ(frame->text(), "宠物战");
  const auto root = layout()->content();
  EXPECT_EQ(root->x(), static_cast<int>((800 - root->width()) / 2));

  const auto first = duel()->layout();
  duel()->show();
  EXPECT_EQ(duel()->layout(), first) << "an open window is left as it is";
  strip->onStartActivity(hud::FunctionType::DanTiao);
  EXPECT_FALSE(duel()->inStage());
  EXPECT_FALSE(duel()->layout());
}

TEST_F(DanTiaoViewTest, StatePushesReopenTheWindowOnlyWhileTheDuelRuns) {
  // The body is a mask with bit 0 set and then the stop value, both little-endian: 1 means
  // stopped, 0 running.
  push({1, 0, 0, 0, 1, 0, 0, 0});  // before the first opening: the model only
  EXPECT_FALSE(duel()->layout());
  open();
  duel()->close();
  push({1, 0, 0, 0, 1, 0, 0, 0});  // stopped
  EXPECT_FALSE(duel()->layout());
  push({1, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(waitFor([&] { return duel()->inStage(); }));
  EXPECT_EQ(std::dynamic_pointer_cast<ui::DialogBox>(layout()->getChild("_win"))->text(),
            "宠物战");
}

TEST_F(DanTiaoViewTest, AStripDragSendsTheSwitchWithoutTheRepeatGuard) {
  open();
  auto& lineUp = data.danTiao()->currentPetGroupInfo();
  for (int i = 0; i < 3; ++i) {
    lineUp[i].open = true;
    lineUp[i].pet = DanTiaoData::PetRef{"guid" + std::to_string(i), i == 1 ? "b.png" : "a.png"};
  }
  duel()->setDanTiaoCallback();
  // No reply comes back, so the line-up stays as it was and the second drag asks for the same
  // switch. Both must reach the server; clearing the received bytes first keeps sentBody from
  // finding the earlier request.
  for (int round = 0; round < 2; ++round) {
    game.clearReceived();
    const auto from = centre(1);
    const auto to = centre(2);
    stage->input().pointerDown(from.x, from.y);
    // The first move, one pixel, starts the drag on the pressed slot; the second carries it to the
    // target.
    stage->input().pointerMove(from.x + 1, from.y);
    stage->input().pointerMove(to.x, to.y);
    stage->input().pointerUp(to.x, to.y);
    EXPECT_EQ(sentBody(), body(5, 1, core::DataUtils::GUID_INVALID, 2, -1)) << round;
  }
}

TEST_F(DanTiaoViewTest, ARunsReportsPlayInTurnAndOneAfterTheEndStartsAgainFromTheFirst) {
  open();
  battle::fixture::configure();
  // The first fight's sheet stays in flight, so the later reports wait for it to play.
  server.route("/mclient/assets/roles/war/JingLingNan.vmv",
               {.body = "xx", .chunkSize = 1, .pause = std::chrono::minutes(1)});
  tap(layout()->current().getChild("_start"));
  // Activity 18, panel 0 and level 0 are joined with a zero before the level, which gives 18000.
  const int wave = DantTiaoType::waveId(18, 0, 0);
  EXPECT_EQ(sentBody(), body(3, wave, core::DataUtils::GUID_INVALID, -1, -1));
  const auto launcher = view->danTiaoWar();
  EXPECT_EQ(launcher->warRound, wave);
  const auto& reports = data.danTiao()->warDataList();
  const auto report = [&](std::size_t count) {
    platform::ByteArray bytes;
    bytes.setEndian(platform::Endian::Little);
    battle::fixture::WarReportWriter::writeDuel(bytes, battle::fixture::fight(), 1, 1, 0);
    const auto* raw = bytes.data();
    game.send(support::replyFrame(Mod_DanTiao::WAR.protocol_res,
                                  Bytes(raw, raw + bytes.length())));
    ASSERT_TRUE(waitFor([&] { return reports.size() == count; }));
  };
  for (std::size_t count = 1; count <= 3; ++count) {
    report(count);
    EXPECT_TRUE(launcher->inWar);
    EXPECT_TRUE(launcher->continuous);
    EXPECT_EQ(launcher->warIndex, 0);
    EXPECT_EQ(launcher->warData, reports.front()) << "later reports wait their turn";
  }
  // Sets by hand the state a finished replay leaves. The next report makes four in the list, and
  // play begins at the first of them and not at the new one.
  launcher->inWar = false;  // the replay has played its last report
  launcher->warData.reset();
  report(4);
  EXPECT_TRUE(launcher->inWar);
  EXPECT_EQ(launcher->warData, reports.front());
  launcher->removeWar();
}

TEST_F(DanTiaoViewTest, SortPetsClosesTheGapUpToTheNextEmptySlot) {
  const auto pets = [this] {
    std::string shown;
    for (const auto& slot : data.danTiao()->currentPetGroupInfo())
      shown += slot.pet ? slot.pet->id : "-";
    return shown;
  };
  struct Case {
    const char* before;
    const char* after;
  };
  // sortPets(2) fills the gap at 2 from the slots after it and stops at the next empty one. In the
  // first case pets 3 and 4 move down by one and slot 4 becomes empty; in the second, slot 3 is
  // empty already, so nothing moves and pet 4 keeps its place.
  for (const Case& c : {Case{"01-34-----", "0134------"}, Case{"01--4-----", "01--4-----"}}) {
    auto& lineUp = data.danTiao()->currentPetGroupInfo();
    for (int i = 0; i < DanTiaoData::PET_SIZE; ++i) {
      lineUp[i].pet.reset();
      if (c.before[i] != '-') lineUp[i].pet = DanTiaoData::PetRef{std::string(1, c.before[i]), ""};
    }
    duel()->sortPets(2);
    EXPECT_EQ(pets(), c.after) << c.before;
  }
}

TEST_F(DanTiaoViewTest, UpdatesForAClosedWindowDoNothing) {
  // The window was never opened, so it has no layout; each of these calls must return without
  // needing or creating one.
  duel()->updatePetGroupInfo(data.danTiao()->currentPetGroupInfo(), 5);
  duel()->openGridIndex(3);
  duel()->updateGrowPoint(7);
  duel()->reposition();
  EXPECT_FALSE(duel()->layout());
}

}  // namespace
}  // namespace formation::dantiao
