/*
 * Builds a test bed for the hand window: movies, config and tables are loaded, the controllers are
 * pointed at the data root, and a client is connected to a scripted server that runs on the same
 * loop. Tests fill the bag and the hand through `inBag` and `inHand`, call `open()`, and drive the
 * window by stage taps or by clicks dispatched straight to a button. What the window sends is read
 * back through `requestsOf` and `readMove`; the notices it shows are searched with `tipped`. Every
 * helper that uses `window` needs `open()` first.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HandFixture.h"
#include "WindowFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/mvc/registry/Controller.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/LangManager.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/Mod_SwapCard.h"
#include "fatecard/dialogs/SelectDialogView.h"
#include "fatecard/hand/MingHunBox.h"
#include "fatecard/hand/MingPaiChaKan.h"
#include "fatecard/hand/MingPaiChaKanView.h"
#include "fatecard/hand/MingPaiData.h"
#include "formation/DeployController.h"
#include "items/BoxGrid.h"
#include "items/ItemData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "shell/alert/AlertView.h"
#include "shell/paging/PageContainer.h"
#include "shell/paging/PageGrid.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"

namespace fatecard::test {

using character::Mod_Player;
using items::BoxGrid;
using items::ItemData;
using support::Request;

// One id serves as the player's id and as the owner of the hand, so the owner fields of a sent
// request read back as this text.
constexpr const char* kMe = "me";
constexpr int kBag = ItemData::EM_ITEM_CONTAINER_MINGHUN;
constexpr int kHand = ItemData::EM_ITEM_CONTAINER_MINGPAI;

// The texts the hand window shows, by id.
constexpr const char* kLang = R"(<Language><Langs>
  <Lang id="17"><text>确定</text></Lang><Lang id="18"><text>取消</text></Lang>
  <Lang id="39"><text>元宝不足</text></Lang><Lang id="715"><text>元宝不够</text></Lang>
  <Lang id="1009"><text>提示将自动关闭</text></Lang>
  <Lang id="2045"><text>物品不足</text></Lang>
  <Lang id="2048"><text><![CDATA[需要魂力$<1>]]></text></Lang>
  <Lang id="2053"><text><![CDATA[可镶嵌：$<1>]]></text></Lang>
  <Lang id="2075"><text>全部注入？</text></Lang><Lang id="2076"><text>没有命魂</text></Lang>
  <Lang id="2077"><text>没有可镶嵌的命魂</text></Lang>
  <Lang id="3011"><text>点击开启</text></Lang>
  <Lang id="3012"><text><![CDATA[花费$<1>元宝开启$<2>个格子？]]></text></Lang>
</Langs></Language>)";

// The hand window over its built stand-in movies, the data root on a loopback connection to
// the scripted game server; the player's hand is the first card, the soul bag 15 slots.
class HandWindowFixture : public shell::testing::WindowFixture {
 protected:
  // Failures are reported with EXPECT, because a fatal gtest assertion returns from its function
  // and can't be used in a constructor. A failed load or connect is therefore recorded, and the
  // set-up runs on.
  HandWindowFixture() {
    for (const char* stem : {"ma_jiang", "mingpaiview", "selectdialog", "minghunuplevel"})
      packMovie(stem);
    EXPECT_TRUE(loadResources({"MaJiang", "ToolBar"}));
    loadHandConfig();
    core::LangManager::init(platform::Xml::parse(kLang));
    // Gold is read when the callback runs, not here, so a test can change `roleInfo.gold` later
    // and the window works with the new amount.
    useAmounts([this] {
      core::View::PlayerAmounts amounts;
      amounts.gold = static_cast<std::uint32_t>(ctrl.playerCtrl()->ownData->roleInfo.gold);
      return amounts;
    });
    data.registerTables();
    BoxGrid::dragLayer() = view->structure()->tipLayer();
    BoxGrid::initStatic();
    data.player()->playerId = kMe;
    // The controller and the data root now share one player object: a change made through either
    // path is seen through both.
    ctrl.playerCtrl()->ownData = data.player();
    ctrl.deployCtrl()->ownData = data.deploy();
    // Slots 0 to 14 are open after this; bag cell 15 is the first locked one.
    ItemData::updataVectorSize(kBag, ItemData::MINGHUN_INIT_SIZE);
    hand = MingPaiData::CreateMingPai(kCard);
    hand->SetOwner(kMe);
    EXPECT_TRUE(support::connectClient(loop, data, gameServer));
  }
  ~HandWindowFixture() override {
    // A test that never called `open()` has no window to clear.
    if (window) window->clear();
  }

  // Can be called again after the window was closed. If the wait fails, the assertion leaves only
  // this helper, and the calling test goes on.
  void open() {
    window = view->mingpaichakan();
    window->show();
    ASSERT_TRUE(waitFor([this] { return window->inStage(); }));
  }
  // A soul in bag slot `slot`.
  items::ItemPtr inBag(int slot, int tableId) {
    // The GUID is built from the slot, so slot 2 gives "b2" and a request shows which soul it
    // moved. `inHand` does the same with "c" and the cell.
    auto made = soul(tableId, 1, "b" + std::to_string(slot));
    ItemData::addItem(kBag, made, slot, true);
    return made;
  }
  items::ItemPtr inHand(int cell, int tableId) {
    auto made = soul(tableId, 1, "c" + std::to_string(cell));
    hand->addMingHun(cell, made, true);
    return made;
  }
  // Aims at the middle of the cell in stage coordinates: bounds at x 100 with width 40 give 120.
  // No loop time passes here, so callers decide how long to wait after the tap.
  void tap(const BoxGrid& grid) {
    const auto bounds = grid.box()->content()->getBounds(stage.get());
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    stage->input().pointerMove(x, y);
    stage->input().pointerDown(x, y);
    stage->input().pointerUp(x, y);
  }
  // Whether a notice with that text was shown.
  bool tipped(const std::string& text) const {
    // A part of the notice is enough for a match. `tips` keeps growing, so a test clears it before
    // it asks about a later step.
    for (const std::string& tip : tips) {
      if (tip.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The pushes that redraw the window, as a soul position push leaves its listeners to run.
  void redraw() {
    // The event is raised on the data root itself; nothing passes through the server.
    data.dispatch(Mod_MingPai::updateMingHunPos.module, Mod_MingPai::updateMingHunPos.action);
  }
  void click(const BoxGrid& grid) {
    tap(grid);
    // Time runs past the click check, so the tap stands as a single click. `doubleTap` lets only
    // 100 ms go by before its second tap.
    loop.advance(BoxGrid::kClickCheckMs + 10);
  }
  void doubleTap(const BoxGrid& grid) {
    tap(grid);
    loop.advance(100);
    tap(grid);
  }
  void press(const char* button) {
    // The event goes to the button without any hit test, so its position and what covers it don't
    // matter. The name must exist in the layout, as the result is used unchecked.
    window->layout()->getChild(button)->dispatchEvent(
        platform::Event(platform::MouseEvent::CLICK, true));
  }
  BoxGrid& bagCell(int i) { return *window->boxList()[static_cast<std::size_t>(i)]; }
  BoxGrid& handCell(int i) { return *window->cardList()[static_cast<std::size_t>(i)]; }

  // The requests of that record, once `expected` have come (or after a short wait).
  std::vector<Request> requestsOf(const core::ActionRecord& record, std::size_t expected) {
    // The list is rebuilt from everything the server has received on each pass. Requests of an
    // earlier step count too until the test calls `gameServer.clearReceived()`. Running out of
    // time raises no failure here and more than `expected` may come back, so callers compare the
    // size themselves.
    std::vector<Request> found;
    const auto collect = [&] {
      loop.poll();
      found.clear();
      for (auto& request : support::splitRequests(gameServer.received())) {
        if (request.number == record.protocol_req) found.push_back(std::move(request));
      }
      return found.size() >= expected;
    };
    loop.runUntil(collect, std::chrono::milliseconds(expected == 0 ? 100 : 2000));
    collect();
    return found;
  }
  // A move request's fields: containers and slots as numbers, GUIDs as texts.
  struct Move {
    int from, fromSlot;
    std::string guid;
    int to, toSlot;
    std::string fromOwner, toOwner;
  };
  // Reading moves the position in the body, so the request is taken by value; the same request can
  // then be read several times. The reads must keep this order, since each one starts where the
  // last ended.
  static Move readMove(Request request) {
    platform::ByteArray& body = request.body;
    Move move;
    move.from = body.readByte();
    move.fromSlot = body.readByte();
    move.guid = core::DataUtils::read(core::DataUtils::GuidUtil, body).asText();
    move.to = body.readByte();
    move.toSlot = body.readByte();
    move.fromOwner = core::DataUtils::read(core::DataUtils::GuidUtil, body).asText();
    move.toOwner = core::DataUtils::read(core::DataUtils::GuidUtil, body).asText();
    return move;
  }

  support::FakeGameServer gameServer;
  MingPaiPtr hand;
  std::shared_ptr<MingPaiChaKanView> window;
};

}  // namespace fatecard::test
