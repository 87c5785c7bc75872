/*
 * Drives the bag and warehouse windows with taps and button events, then checks the requests that
 * reach a scripted game server over loopback. The fixture loads the movies, connects the client
 * and plays the server's part by pushing item listings and shop replies as frames. A typical test
 * opens its windows, clears what the server has received, acts, and decodes the request bodies in
 * field order. Layouts load and frames arrive asynchronously, so helpers wait for each before
 * going on. The drag layer and the open-shop state belong to BoxGrid as a whole, not to one
 * window.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "WindowFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "commerce/FamilyShopView.h"
#include "commerce/ShopView.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/protocols/FrameHeader.h"
#include "core/utils/LangManager.h"
#include "items/BoxGrid.h"
#include "items/ItemData.h"
#include "items/MenuEnum.h"
#include "items/Package.h"
#include "items/PackageView.h"
#include "items/WareHouse.h"
#include "items/WareHouseView.h"
#include "launcher/Config.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "shell/alert/AlertView.h"
#include "shell/paging/PageContainer.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"

namespace items {
namespace {

using character::Mod_Player;
using test::Body;

constexpr int kBag = ItemData::EM_ITEM_CONTAINER_BAG;
constexpr int kWare = ItemData::EM_ITEM_CONTAINER_STORAGE;

// One request as the client wrote it.
using support::Request;

// The bag and the warehouse over the built stand-in movies in the window fixture, the data root
// on a loopback connection to the scripted game server.
class BagViewTest : public shell::testing::WindowFixture {
 protected:
  BagViewTest() {
    test::loadItemConfig();
    data.registerTables();
    load({"Pack", "ToolBar"});
    // The drag layer is one static slot for every grid, so each test points it at its own view;
    // otherwise it would still hold the layer of an earlier fixture.
    BoxGrid::dragLayer() = view->structure()->tipLayer();
    BoxGrid::initStatic();
    data.player()->playerId = "me";
    EXPECT_TRUE(support::connectClient(loop, data, gameServer));
  }

  // ASSERT macros return from the function they stand in, so this helper is void and the
  // constructor can use it. A time-out ends only the helper, not its caller.
  void load(const std::vector<std::string>& names) {
    bool done = false;
    view->loadResources(names, std::make_shared<core::LoadResponder>([&done] { done = true; }));
    ASSERT_TRUE(waitFor([&done] { return done; }));
  }
  void packShopMovie() { packMovie("shop"); }
  // The shop's empty list arrives and shows it.
  void serveEmptyShop() {
    // The ids are read from the shop view at the time of the call, so call this after the shop has
    // been asked for.
    Body list;
    list.i32(view->shop()->shopNpcId).i32(view->shop()->shopId).i8(0).i32(0);
    gameServer.send(support::replyFrame(town::Mod_Npc::OpenShop.protocol_res, list.bytes()));
    ASSERT_TRUE(waitFor([this] { return view->shop()->inStage(); }));
  }
  // The NPC shop beside the bag: asked for, and shown once its empty list arrives.
  void openShop() {
    packShopMovie();
    view->shop()->show();
    serveEmptyShop();
  }
  // A listing of stones into a container with its size, as the server pushes it.
  void list(int container, int size, const std::vector<int>& slots) {
    // Each slot's item gets the guid "s" plus its slot number, so slots {0, 1} carry "s0" and "s1"
    // and a test can tell from a request which item was meant. The number of slots and each slot
    // number travel as one byte.
    Body body;
    body.guid(ItemData::GUID_INVALID)
        .i8(container)
        .i32(1)
        .i32(size)
        .i8(static_cast<int>(slots.size()));
    for (const int slot : slots) body.i8(slot).i32(12040001).counted("s" + std::to_string(slot), 3);
    int routed = 0;
    // A second listener on the same record tells when the frame has been routed. It writes to a
    // local, so it must be cancelled before this returns; the wait is an EXPECT so that the cancel
    // still runs after a time-out.
    const core::DataListener counted([&routed] { ++routed; });
    data.patch(Mod_Player::NewItem, counted);
    gameServer.send(support::replyFrame(Mod_Player::NewItem.protocol_res, body.bytes()));
    EXPECT_TRUE(waitFor([&routed] { return routed > 0; }));
    data.cancelPatch(Mod_Player::NewItem, counted);
  }
  std::shared_ptr<PackageView> openBag() {
    auto bag = view->pack();
    bag->show();
    // The layout stays null until the window's movie has loaded, and the grids are reached only
    // after that.
    EXPECT_TRUE(waitFor([&] { return bag->layout() != nullptr; }));
    return bag;
  }
  // A tap on a slot widget, and a double tap: two taps 100 ms apart.
  void tap(const BoxGrid& grid) {
    // Bounds are taken in stage coordinates, since that is what the pointer input expects. Press
    // and release share one point, so no drag can start.
    const auto bounds = grid.box()->content()->getBounds(stage.get());
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    stage->input().pointerMove(x, y);
    stage->input().pointerDown(x, y);
    stage->input().pointerUp(x, y);
  }
  void doubleTap(const BoxGrid& grid) {
    tap(grid);
    // 100 ms from release to release is more than the 50 ms that still counts as one click, and
    // comes before the 200 ms check that would report the first tap as a click.
    loop.advance(100);
    tap(grid);
  }
  // The requests the server has read so far, in order.
  std::vector<Request> requests() {
    loop.poll();
    return support::splitRequests(gameServer.received());
  }
  // The requests of that record, once `expected` have come (or after a short wait).
  std::vector<Request> requestsOf(const core::ActionRecord& record, std::size_t expected) {
    std::vector<Request> found;
    const auto collect = [&] {
      // requests() splits everything received since the last clear, so each pass starts from an
      // empty list or it would count the same requests twice.
      found.clear();
      for (auto& request : requests()) {
        if (request.number == record.protocol_req) found.push_back(std::move(request));
      }
      return found.size() >= expected;
    };
    loop.runUntil(collect, std::chrono::milliseconds(expected == 0 ? 100 : 2000));
    collect();
    return found;
  }

  // Members are built before the constructor body runs, so the server exists by the time the
  // client connects to it.
  support::FakeGameServer gameServer;
};

TEST_F(BagViewTest, OptionLabelsFollowTheRuleAndTheOpenWindows) {
  const auto bag = openBag();
  const ItemPtr stone = ItemBase::CreateItem(12040001);  // rule 2: discard, sell
  const ItemPtr cloth = ItemBase::CreateItem(10020001);  // rule 3: discard, sell, equip
  using L = std::vector<std::string>;
  EXPECT_EQ(bag->getMenuList(BoxGrid::TypePack, *stone), L{MenuEnum::DIU_QI});
  EXPECT_EQ(bag->getMenuList(BoxGrid::TypePack, *cloth),
            (L{MenuEnum::ZHUANG_BEI, MenuEnum::DIU_QI}));
  openShop();
  EXPECT_EQ(bag->getMenuList(BoxGrid::TypePack, *stone), (L{MenuEnum::CHU_SHOU, MenuEnum::DIU_QI}));
  // Closed first, so that the family shop is the only shop open for the next list.
  view->shop()->close();
  view->familyshop()->show();
  EXPECT_EQ(bag->getMenuList(BoxGrid::TypePack, *stone), L{MenuEnum::DIU_QI})
      << "the family shop sells on a double tap but offers no sale";
}

TEST_F(BagViewTest, ADoubleTapBesideTheWarehouseStoresInAnyFreeSlot) {
  list(kBag, 100, {0, 1});
  const auto bag = openBag();
  // With the shop open too, the double tap could mean a sale; the move request shows that the
  // warehouse is served.
  openShop();
  view->wareHouse()->show();
  ASSERT_TRUE(waitFor([&] { return view->wareHouse()->layout() != nullptr; }));
  gameServer.clearReceived();
  doubleTap(*bag->grids()[1]);
  const auto moves = requestsOf(Mod_Player::MoveItem, 1);
  ASSERT_EQ(moves.size(), 1u);
  // Reading moves the position in the array, so a copy is read. The order is source container,
  // slot and guid, then target container, slot and guid.
  platform::ByteArray body = moves[0].body;
  EXPECT_EQ(body.readUnsignedByte(), kBag);
  EXPECT_EQ(body.readUnsignedByte(), 1);
  EXPECT_EQ(core::DataUtils::read(core::DataUtils::GuidUtil, body).asText(), "s1");
  EXPECT_EQ(body.readUnsignedByte(), kWare);
  EXPECT_EQ(body.readUnsignedByte(), 255) << "any free slot";
  EXPECT_EQ(core::DataUtils::read(core::DataUtils::GuidUtil, body).asText(), "ffffffffffffffff");
}

TEST_F(BagViewTest, UseAllSendsOneUseOfTheWholeStackPerOccupiedSlot) {
  list(kBag, 100, {0, 3, 7});
  ASSERT_EQ(ItemData::GetItemNumByContiner(kBag), 3);
  const auto bag = openBag();
  ASSERT_TRUE(bag->grids()[3]->item());
  gameServer.clearReceived();
  bag->layout()
      ->getChild("_BtnUseAll")
      ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  const auto uses = requestsOf(Mod_Player::UseItem, 3);
  ASSERT_EQ(uses.size(), 3u) << "past the repeat guard";
  std::vector<int> slots;
  for (auto use : uses) {
    // Skips the container byte to get to the slot; the three guids after the slot are passed over
    // as well.
    use.body.readUnsignedByte();
    slots.push_back(use.body.readUnsignedByte());
    for (int i = 0; i < 3; ++i) core::DataUtils::read(core::DataUtils::GuidUtil, use.body);
    EXPECT_EQ(use.body.readInt(), 1);
  }
  EXPECT_EQ(slots, (std::vector<int>{0, 3, 7}));
}

TEST_F(BagViewTest, SortLocksForThreeSeconds) {
  const auto bag = openBag();
  gameServer.clearReceived();
  const auto sort = [&] {
    bag->layout()->btn2()->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  };
  sort();
  // The second click comes 1000 ms into the lock and must be dropped. A further 2100 ms makes 3100
  // ms since the first click, past the three seconds.
  loop.advance(1000);
  sort();
  // Asks for two although one is right: the wait then runs its full time, which gives a wrong
  // second request the chance to arrive.
  EXPECT_EQ(requestsOf(Mod_Player::RequestSortItem, 2).size(), 1u);
  EXPECT_TRUE(bag->layout()->sortLocked());
  loop.advance(2100);
  EXPECT_FALSE(bag->layout()->sortLocked());
  sort();
  // Nothing was cleared in between, so the two are the first and the third click.
  EXPECT_EQ(requestsOf(Mod_Player::RequestSortItem, 2).size(), 2u);
}

TEST_F(BagViewTest, AWarehouseDoubleTapMovesToTheBagWithMinusOneOwners) {
  openBag();
  const auto ware = view->wareHouse();
  ware->show();
  ASSERT_TRUE(waitFor([&] { return ware->layout() != nullptr; }));
  list(kWare, 39, {2});
  ASSERT_TRUE(ware->grids()[2]->item());
  gameServer.clearReceived();
  doubleTap(*ware->grids()[2]);
  const auto moves = requestsOf(Mod_Player::MoveItem, 1);
  ASSERT_EQ(moves.size(), 1u);
  platform::ByteArray body = moves[0].body;
  // Passes over the source container, slot and guid; the target fields follow.
  body.readUnsignedByte();
  body.readUnsignedByte();
  core::DataUtils::read(core::DataUtils::GuidUtil, body);
  EXPECT_EQ(body.readUnsignedByte(), kBag);
  EXPECT_EQ(body.readUnsignedByte(), 255);
  EXPECT_EQ(core::DataUtils::read(core::DataUtils::GuidUtil, body).asText(), "-1");
  EXPECT_EQ(core::DataUtils::read(core::DataUtils::GuidUtil, body).asText(), "-1");
}

TEST_F(BagViewTest, TooFewIngotsToOpenSlotsSendNothing) {
  core::LangManager::init(platform::Xml::parse(
      R"(<Language><Langs><Lang id="715"><text><![CDATA[元宝不足]]></text></Lang></Langs></Language>)"));
  openBag();
  const auto ware = view->wareHouse();
  ware->show();
  ASSERT_TRUE(waitFor([&] { return ware->layout() != nullptr; }));
  // 39 slots are open, numbers 0 to 38, so tapping slot 41 asks for 39, 40 and 41: three slots.
  list(kWare, 39, {});
  data.player()->roleInfo.gold = 10;
  // Slot 41 must be on the page shown, or the tap would not land on it.
  ware->layout()->pages()->setPageIndex(2);
  gameServer.clearReceived();
  tap(*ware->grids()[41]);
  // A single tap is reported as a click only once the 200 ms double-click check has run.
  loop.advance(250);
  ASSERT_TRUE(view->alert()->boxVisible()) << "asks to open 3 slots for 12 ingots";
  view->alert()->alert()->getChild("_yes")->dispatchEvent(
      platform::Event(platform::MouseEvent::CLICK, true));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("元宝不足"), std::string::npos);
  EXPECT_TRUE(requestsOf(Mod_Player::OpenBox, 0).empty());
}

TEST_F(BagViewTest, TheShopButtonShowsFromTheVipLevelOfTheShopAndTogglesTheBagsShop) {
  const platform::Xml vips = platform::Xml::parse(
      R"(<Vips><Vip level="0" shop="0"/><Vip level="1" shop="0"/><Vip level="2" shop="1"/></Vips>)");
  // The levels must be in the shared configuration before init runs. Level 1 has shop 0 and level
  // 2 has shop 1, so the button is hidden at the first opening and visible at the second.
  launcher::Config::GAME_CONFIG().root().append_copy(vips.root());
  character::VIPType::init();
  packShopMovie();
  ctrl.playerCtrl()->ownData->vipLevel = 1;
  const auto bag = openBag();
  const auto button = bag->layout()->btn1();
  // The event goes straight to the button, so it arrives even while the button is hidden and could
  // not be hit by the pointer.
  const auto click = [&] {
    button->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  };
  EXPECT_FALSE(button->visible());
  gameServer.clearReceived();
  click();
  EXPECT_TRUE(requestsOf(town::Mod_Npc::OpenShop, 0).empty());

  // The level is read at every opening.
  bag->close();
  ctrl.playerCtrl()->ownData->vipLevel = 2;
  bag->show();
  EXPECT_TRUE(button->visible());
  loop.advance(201);
  click();
  const auto asked = requestsOf(town::Mod_Npc::OpenShop, 1);
  ASSERT_EQ(asked.size(), 1u);
  platform::ByteArray body = asked[0].body;
  EXPECT_EQ(body.readInt(), -1);
  EXPECT_EQ(body.readInt(), 101);
  EXPECT_EQ(body.readByte(), 1);
  serveEmptyShop();
  EXPECT_TRUE(BoxGrid::isOpenShop());

  // With the shop on stage the same button closes it: the shared open-shop state falls with it,
  // while the bag stays open.
  click();
  EXPECT_FALSE(view->shop()->inStage());
  EXPECT_FALSE(BoxGrid::isOpenShop());
  EXPECT_TRUE(bag->inStage());
}

}  // namespace
}  // namespace items
