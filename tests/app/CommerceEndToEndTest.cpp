#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "activity/Activities.h"
#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWin.h"
#include "activity/ActivitiesWinView.h"
#include "character/PlayerData.h"
#include "commerce/FamilyShopView.h"
#include "commerce/MCShopBox.h"
#include "commerce/MarketData.h"
#include "commerce/MarketNew.h"
#include "commerce/MarketNewView.h"
#include "commerce/Rank.h"
#include "commerce/RankInfo.h"
#include "commerce/RankItem.h"
#include "commerce/RankView.h"
#include "commerce/Shop.h"
#include "commerce/ShopView.h"
#include "commerce/Vip.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/DataBase.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyStore.h"
#include "devserver/ItemStore.h"
#include "family/Family.h"
#include "family/MyFamily.h"
#include "family/MyFamilyView.h"
#include "hud/FunctionType.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/BoxGrid.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/Package.h"
#include "items/PackageView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "scene/ItemGetPanel.h"
#include "scene/MapSprite.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/paging/PageGrid.h"
#include "shell/stepper/NumStepper.h"
#include "shell/system/System.h"
#include "shell/system/SystemView.h"
#include "shell/tip/TipBase.h"
#include "support/Tap.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;
using apptest::tapUntil;
using apptest::turnToEntry;

// Taps the HUD's system button, then the entry of that name of the system menu once it stands;
// false when the button, the menu or the entry did not come.
bool tapSystemEntry(platform::Loop& loop, platform::Stage& stage, const char* entry) {
  core::View& view = core::View::getInstance();
  const auto systemButton = view.toolbar()->getControlByName("_SystemBtn");
  if (!systemButton) return false;
  support::tapCentre(stage, *systemButton);
  const auto menu = view.system();
  if (!pumpUntil(loop, [&] { return menu->inStage(); })) return false;
  const auto target = menu->layoutObject()->getChild(entry);
  if (!target) return false;
  support::tapCentre(stage, *target);
  return true;
}

std::string textOf(const commerce::Vip& window, const char* name) {
  const auto field = std::dynamic_pointer_cast<platform::TextField>(window.getChild(name));
  return field ? field->text() : "(no field)";
}

// A VIP-1 account with 50 VIP experience against the development server as a child process;
// the client in this process, headless, on the manual clock: the HUD's system button opens the
// system menu, whose VIP entry opens the VIP window over it with the level, the bar and the
// cost of the next level. Writes its picture of the VIP window next to the test.
TEST(CommerceEndToEndTest, TheSystemMenuOpensTheVipWindowWithTheSeededLevelAndExperience) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto patron = seeded.create("e2e-patron", "贵宾", 1);
    ASSERT_TRUE(patron.role);
    seeded.setStats(patron.role->guid, {.level = 10, .silver = 5000, .ingots = 100, .vipLevel = 1});
  }
  ASSERT_TRUE(run.start({"--least-vip-exp", "50"})) << run.ports;
  ClientSession session(run.client("e2e-patron"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));

  ASSERT_TRUE(tapSystemEntry(loop, stage, "_Vip")) << run.log();
  const auto menu = view.system();
  const auto vip = view.vip();
  ASSERT_TRUE(pumpUntil(loop, [&] { return vip->inStage(); })) << run.log();
  // A free window: the system menu stays open beneath it.
  EXPECT_TRUE(menu->inStage());
  const auto& window = *vip->layoutObject();
  EXPECT_EQ(window.selfVip(), 1);
  EXPECT_EQ(textOf(window, "_TxtBar"), "50/100");
  EXPECT_EQ(window.getChild("_ProgressBar")->width(), 163);
  EXPECT_NE(textOf(window, "_TxtNextVipCost").find("50"), std::string::npos);
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_VIP_SCREENSHOT));

  vip->close();
  EXPECT_FALSE(vip->inStage());
  EXPECT_TRUE(menu->inStage());
}

// The bag's first opening announces the bag's function and may hand out the bag's gift over a
// mask, each as its load ends: the announcement is closed and the gift taken by its button.
void clearTheBagsOpening(platform::Loop& loop, platform::Stage& stage, core::View& view) {
  const auto& gift = scene::MapSprite::itemGetPanel();
  const auto giftShown = [&] { return gift->content()->stage() != nullptr; };
  const auto announcement = view.functionOpen();
  bool announced = false;
  pumpUntil(loop, [&] {
    if (giftShown()) support::tapCentre(stage, *gift->getChild("_btnGet"));
    if (announcement->inStage()) {
      announcement->close();
      announced = true;
    }
    return announced && !giftShown();
  });
}

// Two taps on an item slot's picture 100 ms apart, a double tap.
void doubleTap(platform::Loop& loop, platform::Stage& stage, const items::BoxGrid& grid) {
  support::pointAndTap(stage, *grid.box()->icon());
  loop.advance(100);
  support::pointAndTap(stage, *grid.box()->icon());
}

// A VIP-2 account with 1000 silver against the development server as a child process; the
// client in this process, headless, on the manual clock, played by taps: the function bar opens
// the bag, whose shop button opens the bag's shop beside it; a double tap on its first good buys
// one potion into the bag for 20 silver, a double tap on that potion in the bag sells it back
// for 10, the buy-back tab lists it, and a double tap there buys it back, which empties the
// tab. Writes its picture of the filled buy-back tab next to the test.
TEST(CommerceEndToEndTest, TheBagsShopBuysSellsAndBuysBack) {
  constexpr int kPotion = 12010001;
  constexpr int kBag = items::ItemData::EM_ITEM_CONTAINER_BAG;
  apptest::DevServerRun run;
  std::string role;
  {
    devserver::Accounts seeded(run.accounts());
    const auto buyer = seeded.create("e2e-buyer", "掌柜", 1);
    ASSERT_TRUE(buyer.role);
    role = buyer.role->guid;
    seeded.setStats(role, {.level = 10, .silver = 1000, .vipLevel = 2});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-buyer"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  const auto player = core::Data::getInstance().player();
  const auto silver = [&] { return player->roleInfo.money; };
  const auto potions = [] {
    int count = 0;
    for (const auto& item : items::ItemData::GetItemListByContiner(kBag)) {
      if (item->tableId() == kPotion) ++count;
    }
    return count;
  };
  ASSERT_TRUE(pumpUntil(loop, [&] { return silver() == 1000; })) << run.log();
  const int potionsBefore = potions();

  ASSERT_TRUE(pumpUntil(loop, [] { return hud::FunctionType::isOpened(hud::FunctionType::Pack); }))
      << run.log();
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));
  const auto bagButton = view.toolbar()->getControlByName("_Pack");
  ASSERT_TRUE(bagButton);
  const auto bag = view.pack();
  const auto bagOpen = [&] { return bag->inStage() && bag->layout(); };
  ASSERT_TRUE(tapUntil(
      loop, [&] { support::pointAndTap(stage, *bagButton); }, bagOpen))
      << run.log();
  clearTheBagsOpening(loop, stage, view);
  const auto shopButton = bag->layout()->btn1();
  ASSERT_TRUE(shopButton && shopButton->visible());
  support::tapCentre(stage, *shopButton);
  const auto shop = view.shop();
  ASSERT_TRUE(pumpUntil(loop, [&] { return shop->inStage(); })) << run.log();
  EXPECT_EQ(shop->shopId, 101);
  EXPECT_TRUE(logged(run, "OpenShop(action:1): shop 101, 2 goods")) << run.log();

  // A purchase: the potion lands in the bag and the silver falls by its price.
  const auto& cells = shop->boxList();
  ASSERT_TRUE(cells[0]->item());
  ASSERT_EQ(cells[0]->item()->tableId(), kPotion);
  doubleTap(loop, stage, *cells[0]);
  ASSERT_TRUE(pumpUntil(loop, [&] { return potions() == potionsBefore + 1 && silver() == 980; }))
      << run.log();
  EXPECT_EQ(devserver::Accounts(run.accounts()).stats(role).silver, 980);

  // A sale of that potion from the bag fills the buy-back tab.
  const items::BoxGrid* bought = nullptr;
  for (const auto& grid : bag->grids()) {
    if (grid->item() && grid->item()->tableId() == kPotion && grid->item()->num() == 1) {
      bought = grid.get();
    }
  }
  ASSERT_NE(bought, nullptr);
  const std::string soldGuid = bought->item()->guid();
  doubleTap(loop, stage, *bought);
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return !items::ItemBase::GetItemByGUID(soldGuid) &&
           items::ItemData::GetItemListByContiner(items::ItemData::CONTAINER_SHOP_REC).size() == 1;
  })) << run.log();
  EXPECT_TRUE(pumpUntil(loop, [&] { return silver() == 990; })) << run.log();
  support::tapCentre(stage, *shop->layoutObject()->getChild("_Repurchase"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return cells[0]->item() != nullptr; }));
  EXPECT_EQ(cells[0]->item()->tableId(), kPotion);
  EXPECT_EQ(shop->layoutObject()->grids()[0]->priceLabel()->text(), "银币 10");
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_SHOP_SCREENSHOT));

  // Buying it back empties the tab and costs the price it was sold for.
  doubleTap(loop, stage, *cells[0]);
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return cells[0]->item() == nullptr && potions() == potionsBefore + 1 && silver() == 980;
  })) << run.log();
  EXPECT_TRUE(devserver::Accounts(run.accounts()).shops().buyback(role).empty());
}

// A seeded family leader with 100 contribution, whose family of level 1 has the 100
// experience that the first good's research needs: the own family window's shop button opens
// the family shop beside the bag; the leader's research button asks and researches the first
// good, whose research button gives way to its buy button, and a tap on the good buys it for
// its 100 contribution into the bag. Writes its picture of the family shop next to the test.
TEST(CommerceEndToEndTest, ALeaderResearchesTheFirstGoodOfTheFamilyShopAndBuysIt) {
  constexpr int kPotion = 12010001;
  apptest::DevServerRun run;
  std::string leader;
  {
    devserver::Accounts seeded(run.accounts());
    const auto made = seeded.create("e2e-shop-leader", "族长", 1);
    ASSERT_TRUE(made.role);
    leader = made.role->guid;
    seeded.setStats(leader, {.level = 30, .silver = 1000});
    devserver::FamilyStore::Family family;
    family.guid = seeded.newGuid();
    family.name = "聚宝堂";
    family.leader = leader;
    family.creator = leader;
    family.exp = 100;
    seeded.families().save(family);
    seeded.families().saveMember({.role = leader, .family = family.guid, .post = 3});
    seeded.families().savePurse(leader, {.beads = 0, .contribution = 100});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-shop-leader"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  // A person's taps come further apart than the repeat guard of the requests they send.
  const auto tap = [&](const platform::DisplayObjectPtr& target) {
    ASSERT_TRUE(target);
    loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
    support::pointAndTap(stage, *target);
  };

  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));
  tap(view.toolbar()->functionBar()->getChild("_Faction"));
  const auto own = view.myFamily();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return own->inStage() && own->layoutObject() && family::Family::isLeader();
  })) << run.log();
  // A press on the freshly opened window may go unanswered.
  const auto shop = view.familyshop();
  tapUntil(
      loop, [&] { tap(own->layoutObject()->getChild("_BtnShop")); },
      [&] { return view.pack()->inStage(); });
  ASSERT_TRUE(pumpUntil(loop, [&] { return shop->inStage(); })) << run.log();
  items::BoxGrid& first = *shop->boxList()[0];
  ASSERT_TRUE(first.item());
  EXPECT_EQ(first.item()->tableId(), kPotion);
  ASSERT_TRUE(first.developvisible());
  tap(first.developButton());
  ASSERT_TRUE(view.alert()->boxVisible());
  tap(view.alert()->alert()->getChild("_yes"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return first.item()->isdeveloped(); })) << run.log();
  EXPECT_FALSE(first.developvisible());

  tap(first.box()->content());
  ASSERT_TRUE(pumpUntil(loop, [&] {
    for (const auto& item :
         items::ItemData::GetItemListByContiner(items::ItemData::EM_ITEM_CONTAINER_BAG)) {
      if (item && item->tableId() == kPotion) return view.familyshop()->inStage();
    }
    return false;
  })) << run.log();
  loop.advance(shell::TipBase::HOLD_MS + 1);
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_FAMILY_SHOP_SCREENSHOT));
  devserver::Accounts stored(run.accounts());
  EXPECT_EQ(stored.families().purse(leader).contribution, 0);

  shop->close();
  EXPECT_FALSE(shop->inStage());
}

// Three seeded roles above a new one against the development server as a child process; the
// client in this process, headless, on the manual clock: the system menu's ranking entry opens
// the ranking window on the level list, which lists the seeded roles by level with the
// player's own row last. Writes its picture of the ranking window next to the test.
TEST(CommerceEndToEndTest, TheSystemMenusRankingListsTheSeededRolesByLevel) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto seed = [&](const char* openId, const char* name, int level) {
      const auto made = seeded.create(openId, name, 1);
      ASSERT_TRUE(made.role);
      seeded.setStats(made.role->guid, {.level = level, .exp = 10 * level});
    };
    seed("e2e-rank-a", "榜首", 40);
    seed("e2e-rank-b", "榜眼", 30);
    seed("e2e-rank-c", "探花", 20);
    ASSERT_TRUE(seeded.create("e2e-ranker", "新秀", 0).role);
  }
  ASSERT_TRUE(run.start({})) << run.ports;
  ClientSession session(run.client("e2e-ranker"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));

  ASSERT_TRUE(tapSystemEntry(loop, stage, "_Rank")) << run.log();
  const auto rank = view.rank();
  const auto names = [&] {
    std::vector<std::string> shown;
    if (!rank->layoutObject()) return shown;
    for (const auto& item : rank->layoutObject()->playerGrid()->itemList()) {
      const auto row = std::dynamic_pointer_cast<commerce::RankItem>(item);
      if (row && row->row()) shown.push_back(row->row()->name);
    }
    return shown;
  };
  ASSERT_TRUE(pumpUntil(loop, [&] { return names().size() == 4; })) << run.log();
  EXPECT_EQ(names(), (std::vector<std::string>{"榜首", "榜眼", "探花", "新秀"}));
  const auto own = std::dynamic_pointer_cast<platform::TextField>(
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
          rank->layoutObject()->getChild("_rank"))
          ->getChildByName("_page"));
  ASSERT_TRUE(own);
  EXPECT_EQ(own->text(), "4");
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_RANKING_SCREENSHOT));

  rank->close();
  EXPECT_FALSE(rank->inStage());
}

// A VIP-1 account of level 40 with 100 ingots against the development server as a child
// process; the client in this process, headless, on the manual clock, played by taps: the
// toolbar's activities button lists the market's entry, which opens the market; its stepper
// raised to the two groups of the day's limit, the buy button asks for 6 ingots, and the
// confirmation buys them: 6 ingots fewer, 40000 earth beads more, none left today. Writes its
// picture of the market next to the test.
TEST(CommerceEndToEndTest, TwoGroupsOfTheMarketCostSixIngotsAndBringFortyThousandBeads) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto buyer = seeded.create("e2e-market", "掌柜", 1);
    ASSERT_TRUE(buyer.role);
    seeded.setStats(buyer.role->guid, {.level = 40, .silver = 5000, .ingots = 100, .vipLevel = 1});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-market"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  const auto& player = *core::Data::getInstance().player();
  ASSERT_TRUE(pumpUntil(loop, [&] { return player.roleInfo.gold == 100; })) << run.log();
  const std::int64_t beads = player.roleInfo.resourcesList[4].value_or(0);

  // The market's entry comes with the strip, once the level's functions are open.
  const auto strip = view.activities();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return strip->layout() && strip->layout()->entry(hud::FunctionType::DuoBao);
  })) << run.log();
  const activity::ActivityEntry* entry = strip->layout()->entry(hud::FunctionType::DuoBao);
  ASSERT_TRUE(entry->mc);
  const auto button = view.toolbar()->getControlByName("_ActivitiesBtn");
  ASSERT_TRUE(button);
  support::tapCentre(stage, *button);
  const auto activities = view.activitiesWin();
  ASSERT_TRUE(pumpUntil(loop, [&] { return activities->inStage(); })) << run.log();
  // The entry's page of the daily list.
  ASSERT_TRUE(turnToEntry(loop, stage, *activities->layoutObject()->dailyList(), *entry->mc));
  // The entry closes the activities window as it opens the market.
  ASSERT_TRUE(tapUntil(
      loop, [&] { support::tapCentre(stage, *entry->mc); }, [&] { return !activities->inStage(); }))
      << run.log();
  const auto market = view.market();
  ASSERT_TRUE(pumpUntil(loop, [&] { return market->inStage(); })) << run.log();

  const auto& window = *market->layoutObject();
  support::tapCentre(stage, *window.stepper()->getChild("_BtnNext"));
  EXPECT_EQ(window.stepper()->value(), 2);
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_MARKET_SCREENSHOT));
  support::tapCentre(stage, *window.getChild("_BtnZhaoCai"));
  ASSERT_TRUE(view.alert()->boxVisible());
  support::pointAndTap(stage, *view.alert()->alert()->getChild("_yes"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return player.roleInfo.gold == 94; })) << run.log();
  EXPECT_EQ(player.roleInfo.resourcesList[4].value_or(0), beads + 40000);
  EXPECT_EQ(core::Data::getInstance().market()->goldDayTradeCount, 2);
  EXPECT_EQ(window.stepper()->value(), 0);

  const auto close = market->getControlByName("TitleWindowClose");
  ASSERT_TRUE(close);
  support::tapCentre(stage, *close);
  EXPECT_FALSE(market->inStage());
}

}  // namespace
