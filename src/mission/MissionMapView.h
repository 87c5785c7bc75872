#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "platform/core/ListenerScope.h"
#include "town/map/MapViewBase.h"

namespace scene {
class MapInfo;
struct MonsterInfo;
}  // namespace scene

namespace mission {

class IMissionChest;
class IMissionGet;
class MissionMap;

// The mission scene view: runs one mission from its start to the return to town. It creates
// and enters the mission on the server, loads the template and the scene, places the
// monsters in fight order, hands each contact to a battle, opens the result window after the
// last monster, places the reward chest, opens the box and leaves.
class MissionMapView : public town::MapViewBase {
 public:
  // Where the player stands when a mission scene starts, in scene pixels.
  static constexpr int START_X = 200;
  static constexpr int START_Y = 420;
  // The mission whose first pass opens the level-ten story panel.
  static constexpr int LEVEL_TEN_MISSION = 1109;
  // The box reward panel's left edge is never right of this.
  static constexpr int AWARD_MAX_X = 620;
  static constexpr const char* CHEST_KEY = "chest";
  static constexpr const char* PREPARING = "正在准备进入副本";
  static constexpr const char* BAD_IDS = "场景ID或者副本ID非法！！！fbId=";
  static constexpr const char* CANNOT_ENTER = "当前副本不能进入！";
  static constexpr const char* NO_POWER = "体力不足无法进入副本";
  static constexpr const char* NO_ICON = "Mini副本不存在。";
  static constexpr const char* NO_FILE = "找不到文件：";

  MissionMapView();
  ~MissionMapView() override;

  void init() override;
  // Starts a run of the mission (0: the last mission) from the town (-1: the player's town).
  void gotoMissionAtId(int missionId = 0, int townId = -1);
  // Walks the player to the current monster.
  void gotoNearMonster();
  // Places the reward chest at the last monster's home; the result window calls it on close.
  void showChest();
  // Leaves the mission and returns to the player's town.
  void leaveMission();
  // The end of a battle with the current monster.
  void warClose(bool win);
  // The base's clear, then the box reward panel closes.
  void clear() override;

  const std::shared_ptr<MissionMap>& missionScene() const { return _missionMap; }
  // The monsters still to beat, ascending by x; the first is the current one.
  const std::vector<std::shared_ptr<scene::MonsterInfo>>& monsterList() const {
    return _monsterList;
  }
  const std::shared_ptr<scene::MonsterInfo>& monsterInfo() const { return _monsterInfo; }
  bool warRequested() const { return _warRequested; }
  bool canClick() const { return _canClick; }
  const std::shared_ptr<IMissionChest>& chest() const { return _chest; }
  const std::shared_ptr<IMissionGet>& award() const { return _award; }

 protected:
  void RequestBaseAttrCallback(bool) override {}

 private:
  void createMission(int townId);
  void createMissionCallback();
  void enterMission();
  void enterMissionCallback();
  void parseMissionData();
  void loadResources(const std::shared_ptr<scene::MapInfo>& info);
  void miniMapLoaded();
  void dramaEnd(bool toWar);
  // What a battle's start takes first: the scene stops and pauses and no other contact or
  // leave counts until the battle closes.
  void contactSteps();
  void onWar();
  void warStart();
  void warToNext();
  void renderChest();
  void chestClick();
  void onFall();
  void showRewardCallback();
  void pickupAward();
  void closeAward();
  void leaveMissionCallback();
  void onCancel();
  // Opens the loading screen with a loading tip and the preparing text.
  void showLoading();
  void closeLoading();
  // A run that cannot go on: the loading screen closes and the message shows; when the
  // server has the player in the mission already, confirming it leaves the mission.
  void stopRun(const std::string& message, bool entered);
  // The text of a refused create or enter: the result's own, else the fallback.
  static std::string refusal(int result, const char* fallback);

  std::shared_ptr<MissionMap> _missionMap;
  std::shared_ptr<scene::MapInfo> _mapInfo;
  std::vector<std::shared_ptr<scene::MonsterInfo>> _monsterList;
  std::shared_ptr<scene::MonsterInfo> _monsterInfo;
  // The opening drama and, by monster id, the start and end dramas still to play; 0 for none.
  int _dramaId = 0;
  std::map<std::string, int> _dramaList1;
  std::map<std::string, int> _dramaList2;
  int m_listId = 0;  // of the battle files' loading, 0 when none
  bool _warRequested = false;
  bool _canClick = true;
  std::shared_ptr<IMissionGet> _award;
  std::shared_ptr<IMissionChest> _chest;
  platform::ListenerScope m_chestListeners;
  core::DataListener m_createCallback;
  core::DataListener m_enterCallback;
  core::DataListener m_leaveCallback;
  core::DataListener m_rewardCallback;
  core::DataListener m_fallCallback;
  core::DataListener m_noPointsCallback;
};

}  // namespace mission
