/*
 * Runs the whole town view against a scripted server: entering, walking to NPCs and portals, and
 * the windows these open or close. A test enters a town, starts a walk, and advances the clock
 * tick by tick until the arrival has its effect, then pushes the reply that the opened window
 * waits for. Windows come from the shared view root, so a test holds the same object that the town
 * view shows. Some windows also need their movie packed before they can appear.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TownFixture.h"
#include "challenge/SaoDangView.h"
#include "commerce/ShopView.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "launcher/InitLoading.h"
#include "launcher/InitLoadingView.h"
#include "launcher/URI.h"
#include "mission/ChooseMissionView.h"
#include "platform/formats/Xml.h"
#include "scene/Map.h"
#include "scene/MapInfo.h"
#include "scene/MapNpcAvatar.h"
#include "scene/MapPortalAvatar.h"
#include "scene/MapSprite.h"
#include "scene/NPCInfo.h"
#include "scene/PortalInfo.h"
#include "town/MapController.h"
#include "town/Mod_Npc.h"
#include "town/NPCType.h"
#include "town/NpcData.h"
#include "town/TownType.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"
#include "town/npc/NPCDialogView.h"
#include "town/screen/ScreenView.h"

namespace town {
namespace {

// Holds just the text of the tip shown when the sweep window blocks the portal.
constexpr const char* kLang =
    R"(<Language><Langs><Lang id="1279"><text><![CDATA[请先关闭扫荡]]></text></Lang>)"
    R"(</Langs></Language>)";

// The town view entered by replies of the scripted server.
class TownMapViewTest : public testing::TownFixture {
 protected:
  TownMapViewTest() {
    core::LangManager::init(platform::Xml::parse(kLang));
    // With no last town, an entry that names none goes to town 1.
    player()->lastTownId = 0;
  }

  std::shared_ptr<TownMap> scene() { return town->town(); }
  template <class T>
  std::shared_ptr<T> window() {
    return view->getView<T>();
  }
  // Advances one scene tick at a time, at most 2000, so a walk that never arrives fails the test
  // instead of hanging it. The condition is asked once more at the end and must bear being
  // repeated.
  bool walk(const std::function<bool()>& done) {
    for (int step = 0; step < 2000 && !done(); ++step) loop.advance(scene::MapSprite::TICK_MS);
    return done();
  }
};

TEST_F(TownMapViewTest, TheTownIdFallsBackToTheLastTownThenTownOneAndTheCapFollowsTownAndLevel) {
  struct Case {
    int asked, lastTown, level, entered, cap;
  };
  const std::vector<Case> cases = {
      {0, 0, 9, 1, TownMapView::FIRST_TOWN_CAP},  // the first town below level 10
      {1, 2, 10, 1, TownMapView::TOWN_CAP},
      {0, 2, 9, 2, TownMapView::TOWN_CAP},  // another town at any level
  };
  for (const Case& c : cases) {
    loop.advance(201);
    player()->lastTownId = c.lastTown;
    player()->roleInfo.level = c.level;
    town->gotoTownAtId(c.asked, false);
    EXPECT_EQ(sentSoFar(),
              enterRequest(c.entered, player()->avatarInfo->x(), player()->avatarInfo->y()))
        << c.asked << " " << c.lastTown;
    // The cap is already set when the request goes out, as no reply has been pushed here.
    EXPECT_EQ(MapController::maxCount(), c.cap) << c.entered << " at level " << c.level;
    EXPECT_TRUE(window<launcher::InitLoadingView>()->inStage());
  }
}

TEST_F(TownMapViewTest, TheTownStandsOnceWithItsNpcsPortalsAndTheEarlyArrivals) {
  enter(1, {"0000000000early1"});
  EXPECT_EQ(town->mapInfo()->name, "月河村");
  EXPECT_EQ(player()->townId, 1);
  EXPECT_EQ(view->screen()->currentMap(), town);
  ASSERT_EQ(scene()->npcs().size(), 2U) << "only the NPCs of this town";
  const auto& chief = *scene()->npcs().at(7)->info;
  EXPECT_EQ(chief.x, 375);  // 501 × 0.75, cut
  EXPECT_EQ(chief.y, 300);
  EXPECT_EQ(chief.name, "村长");
  EXPECT_EQ(chief.sign, "NpcCunZhang");
  EXPECT_EQ(scene()->npcs().at(8)->info->x, 750) << "1000.7 × 0.75 cut";
  EXPECT_EQ(scene()->npcs().at(8)->info->topIcon, "2");
  EXPECT_EQ(scene()->portals().count(scene::PortalInfo::TypeMission), 1U);
  EXPECT_EQ(scene()->players().count("0000000000early1"), 1U) << "added when the town stood";
  EXPECT_TRUE(ctrl.mapCtrl()->entownList().empty());
  // The guide layer lies directly above the scene, so guides cover the figures.
  EXPECT_EQ(town->content()->getChildIndex(town->guideLayer()),
            town->content()->getChildIndex(scene()) + 1);

  // A later arrival joins at once; a second entry re-uses the configuration and stands again.
  push(104, baseAttr("0000000000late01"),
       [&] { return scene()->players().count("0000000000late01") != 0; });
  const auto info = town->mapInfo();
  // Standing again must replace the NPCs: were they added to those of the first entry, the count
  // below would be 4.
  enter(1);
  EXPECT_EQ(town->mapInfo(), info);
  EXPECT_EQ(scene()->npcs().size(), 2U);
}

TEST_F(TownMapViewTest, TalkingOpensTheDialogAndLeavingItsRangeClosesItAndTheShops) {
  const std::string movie = std::string("assets/npc_dialog") + launcher::URI::MOVIE_SUFFIX;
  inPackage(movie, readFile(std::filesystem::path(VORN_ASSET_DIR) / movie));
  // Without these handlers the event list and shop replies pushed below would not reach the NPC
  // data.
  Mod_Npc::registerHandlers(data);
  enter(1);
  // The scene switch that takes the loading window away is the view root's.
  window<launcher::InitLoadingView>()->close();
  town->moveToNPCAtId(7);
  const auto dialog = window<NPCDialogView>();
  // The id is set on arrival, before the window shows: the dialog still waits for its event list
  // and its movie.
  ASSERT_TRUE(walk([&] { return dialog->npcId == 7; }));
  EXPECT_EQ(dialog->npcName, "村长");
  EXPECT_EQ(dialog->npcSign, "NpcCunZhang");
  // The dialog opens with the NPC's event list.
  platform::ByteArray events = littleEndian();
  events.writeInt(7);
  events.writeInt(0);
  events.writeByte(0);
  push(Mod_Npc::ShowEventList.protocol_res, events, [&] { return data.npc()->_npcId == 7; });
  ASSERT_TRUE(waitFor([&] { return dialog->inStage(); })) << "once its movie is in";
  // The shop draws its page buttons from the toolbar's movie.
  for (const char* stem : {"shop", "toolbar"}) packMovie(stem);
  ASSERT_TRUE(loadResources({"ToolBar"}));
  const auto shop = window<commerce::ShopView>();
  shop->show();
  // The shop shows once its list is in.
  platform::ByteArray goods = littleEndian();
  // The reply names the NPC and shop that the window itself holds, so that it is taken as the
  // answer to this shop.
  goods.writeInt(shop->shopNpcId);
  goods.writeInt(shop->shopId);
  goods.writeByte(0);
  goods.writeInt(0);
  push(Mod_Npc::OpenShop.protocol_res, goods, [&] { return shop->inStage(); });
  ASSERT_TRUE(shop->inStage());

  // The portal serves only as a place to walk to: on the way the figure leaves the NPC's range,
  // and that closes both windows.
  town->moveToPortal();
  ASSERT_TRUE(walk([&] { return !shop->inStage(); })) << "walking out of range closes the shops";
  EXPECT_FALSE(dialog->inStage());
}

TEST_F(TownMapViewTest, TheMissionPortalOpensTheNormalChooserUnlessTheSweepIsOpen) {
  const std::string movie = std::string("assets/saodang") + launcher::URI::MOVIE_SUFFIX;
  inPackage(movie, readFile(std::filesystem::path(VORN_ASSET_DIR) / movie));
  enter(1);
  window<launcher::InitLoadingView>()->close();
  const auto chooser = window<mission::ChooseMissionView>();
  const auto sweep = window<challenge::SaoDangView>();
  sweep->show();
  ASSERT_TRUE(waitFor([&] { return sweep->inStage(); }));
  // The walk still takes place with the sweep open; the refusal comes on arrival, as a tip in
  // place of the chooser.
  town->moveToPortal();
  ASSERT_TRUE(walk([&] { return !tips.empty(); }));
  EXPECT_NE(tips.back().find("请先关闭扫荡"), std::string::npos);
  EXPECT_FALSE(chooser->inStage());
  sweep->close();

  // Set to the other type beforehand, so that NORMAL at the end can only come from the portal.
  chooser->missionType = mission::ChooseMissionView::HERO;
  town->moveToPortal();
  ASSERT_TRUE(walk([&] { return missionListAsked(); }));
  answerMissionList();
  // The chooser's movie comes over the resource server while the loading window has gone.
  window<launcher::InitLoadingView>()->close();
  ASSERT_TRUE(waitFor([&] { return chooser->inStage(); }));
  EXPECT_EQ(chooser->missionType, mission::ChooseMissionView::NORMAL);
}

TEST_F(TownMapViewTest, EveryPortalOfTheFamilyCityLeavesItForTheTownTheAnswerNames) {
  // Set before the entry, so that the town stands as the family city.
  player()->familycity = 1;
  enter(1);
  town->moveToPortal(true);
  const Bytes leave = request(779, littleEndian());
  // The walk sends moves of its own first, so only the end of what arrived is compared, backwards
  // from the last byte.
  const auto leaveLast = [&] {
    const Bytes got = game.received();
    return got.size() >= leave.size() && std::equal(leave.rbegin(), leave.rend(), got.rbegin());
  };
  // The walk runs on the test's clock but bytes need real time to cross the connection, so once
  // something has arrived each step gives the loop up to 1 ms. The comma drops that result and
  // asks the condition again.
  ASSERT_TRUE(walk([&] {
    return game.receivedSize() > 0 &&
           (loop.runUntil(leaveLast, std::chrono::milliseconds(1)), leaveLast());
  })) << "the hero portal asked for leaves the family city too";
  game.clearReceived();
  EXPECT_FALSE(window<mission::ChooseMissionView>()->inStage());

  platform::ByteArray left = littleEndian();
  // The answer names town 2 and a place in design units: 100 and 200 × 0.75 give the 75 and 150 of
  // the entry request that follows.
  left.writeInt(2);
  left.writeFloat(100);
  left.writeFloat(200);
  loop.advance(201);
  push(127, left, [&] { return game.receivedSize() > 0; });
  EXPECT_EQ(sentSoFar(), enterRequest(2, 75, 150));
}

TEST_F(TownMapViewTest, WalksWaitForTheTownOnScreenButTheHideSwitchPassesAlways) {
  // The switch is kept for the class and not in a scene, so it takes effect with no town standing,
  // whereas the walk asked for next is dropped and leaves no target.
  town->otherVisible(false);
  EXPECT_FALSE(TownMap::miniMapVisible()) << "passed on before the town is shown";
  town->moveToNPCAtId(7);
  EXPECT_FALSE(town->npcTarget());
  enter(1);
  town->otherVisible(true);
  EXPECT_TRUE(TownMap::miniMapVisible());
  EXPECT_EQ(town->getNPCHeadIcon(7), scene()->getNPCHeadIcon(7));
  EXPECT_FALSE(town->getNPCHeadIcon(99));
}

}  // namespace
}  // namespace town
