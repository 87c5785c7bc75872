#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "core/Structure.h"
#include "core/structure/PopUp.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "mission/MissionController.h"
#include "mission/Mod_Mission.h"
#include "platform/formats/Xml.h"
#include "scene/Map.h"
#include "scene/MapInfo.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"
#include "town/MapController.h"
#include "town/NPCType.h"
#include "town/TownType.h"
#include "town/map/TownMapView.h"
#include "town/screen/ScreenView.h"

namespace town::testing {

// The scene fixture with the scene engine started, the town view's scene taken and the
// stand-in first town with its configuration and background, and the mission chooser's movie,
// in the package. Towns 1, 3 and 4
// are that town; town 2 has no folder, so it never stands.
class TownFixture : public SceneFixture {
 protected:
  TownFixture() {
    namespace fs = std::filesystem;
    for (const char* file : {"assets/map.vmv", "assets/map/town/YueHeCun/config.xml",
                             "assets/map/town/YueHeCun/map", "assets/choose_mission.vmv",
                             "assets/other_head.vmv"}) {
      inPackage(file, readFile(fs::path(VORN_ASSET_DIR) / file));
    }
    EXPECT_TRUE(loadResources({"Map"}));
    TownType::towns().clear();
    for (const int id : {1, 3, 4}) {
      TownType::towns()[id] = {
          {"id", std::to_string(id)}, {"name", "月河村"}, {"url", "YueHeCun"}, {"sound", ""}};
    }
    TownType::towns()[2] = {{"id", "2"}, {"name", "大梁"}, {"url", "DaLiang"}, {"sound", ""}};
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kNpcs);
    NPCType::init();
    // The game screen on the display, as its show puts it, and the scenes' stage.
    view->structure()->content()->addChild(view->screen()->content());
    scene::MapStatic::mapStage() = stage.get();
    scene::Map::install();
    scene::MapSprite::initStatic();
    town->init();
    // The mission chooser that the portals and quests open reads the mission model and opens
    // only over the town scene.
    mission::Mod_Mission::registerHandlers(data);
    ctrl.init(&data);
    ctrl.missionCtrl()->ownData = data.mission();
    core::PopUp::Services layer;
    layer.townInStage = [this] { return town->inStage(); };
    view->structure()->popupLayer()->setServices(std::move(layer));
  }
  ~TownFixture() override {
    ctrl.missionCtrl()->ownData = nullptr;
    town->clear();
    scene::MapStatic::mapStage() = nullptr;
  }

  // Enters the town and waits until it stands; `early` arrive before the own record.
  void enter(int townId, const std::vector<std::string>& early = {}) {
    loop.advance(201);  // past the repeat guard
    town->gotoTownAtId(townId, false);
    push(103, enterReply(0, townId), [&] { return game.receivedSize() > 0; });
    for (const std::string& who : early) {
      push(104, baseAttr(who), [&] { return ctrl.mapCtrl()->showList().count(who) != 0; });
    }
    push(104, baseAttr(kPlayerId),
         [&] { return ctrl.mapCtrl()->showList().count(kPlayerId) != 0; });
    // A configuration already read answers 10 ms later; a first one when its file has come.
    loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
    ASSERT_TRUE(waitFor([&] { return town->inMap(); }));
    sentSoFar();
  }

  // The mission chooser's list request has gone out.
  bool missionListAsked() const {
    const auto requests = support::splitRequests(game.received());
    return std::any_of(requests.begin(), requests.end(), [](const support::Request& request) {
      return request.number == mission::Mod_Mission::Get_Mission_List.protocol_req;
    });
  }
  // Answers the chooser's list request with an empty list, which opens the chooser.
  void answerMissionList() {
    game.send(support::replyFrame(mission::Mod_Mission::Get_Mission_List.protocol_res, {0, 0, 0, 0}));
  }

  // Two NPCs of the first town in design units and one of town 2.
  static constexpr const char* kNpcs = R"(<Config><Npcs>
  <Npc id="7" townId="1" funcName="村长" visual="NpcCunZhang" topicon="-1" x="501" z="401"/>
  <Npc id="8" townId="1" funcName="铁匠" visual="NpcTieJiang" topicon="2" x="1000.7" z="300"/>
  <Npc id="9" townId="2" funcName="郎中" visual="NpcLangZhong" x="100" z="100"/>
</Npcs></Config>)";

  std::shared_ptr<TownMapView> town = view->townMap();
};

}  // namespace town::testing
