#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "launcher/declarations.h"
#include "town/map/MapViewBase.h"

namespace scene {
class MapInfo;
struct MonsterInfo;
}  // namespace scene

namespace familywar {

class FamilyWarMap;
class IFamilyMapMsg;

// The family war's scene view: it enters the war scene of the town that the server's family
// operation named, loads the scene with its battle HUD, places the two guardians, relays the
// guardian state, war clock, revive countdown and reward to the map and the HUD, opens a
// battle for each engagement the map reports, revives for ingots and leaves back to a town.
class FamilyWarMapView : public town::MapViewBase {
 public:
  static constexpr int SHOWN_PLAYERS = 500;
  static constexpr int REVIVE_COST = 10;  // ingots
  static constexpr const char* REVIVE_KEY = "FamilyBossCookie1";
  static constexpr const char* ENTERING = "正在请求进入家族战场景";
  static constexpr const char* GUARDIAN_LEVEL = " 等级 ";

  FamilyWarMapView();
  ~FamilyWarMapView() override;

  void init() override;
  // Enters the war scene of the player's town (set by the family operation's reply); does
  // nothing while an entry waits.
  void create();
  // The HUD's reset, then the base's clear; the scene's listeners go.
  void clear() override;
  // The map's reports: an engagement with a guardian (kind 0) or a player, and a press on the
  // revive clip.
  void onWar(const std::string& guid, int kind);
  void onFuHuo();

  const std::shared_ptr<FamilyWarMap>& familyWarMap() const { return _familyWarMap; }
  const std::shared_ptr<IFamilyMapMsg>& familyMapMsg() const { return _familyMapMsg; }
  // The two guardian records, left first.
  const std::vector<std::shared_ptr<scene::MonsterInfo>>& monsterList() const {
    return _monsterList;
  }
  bool entering() const { return m_entering; }
  bool inWar() const { return _inWar; }
  bool warOver() const { return _warOver; }
  bool warDataRequested() const { return _warDataRequested; }
  bool familyInited() const { return _familyInited; }

 protected:
  void prepareEnterTownCallback() override;
  void enterTown() override;
  void RequestBaseAttrCallback(bool fromWar) override;
  void enterMapComplete() override;
  void retryEnter() override;

 private:
  // --- Entry
  void prepareEnterSceneCallback();
  void familyListCallback();
  void playerStep();
  void parseMissionData();
  void loadResources(const std::shared_ptr<scene::MapInfo>& info);
  void filesLoaded(std::vector<launcher::FilePtr> files);
  // An entry that cannot go on: the message, then back to the town the entry left.
  void stopEntry(const std::string& message);
  // --- Pushes and engagements
  void updateBossInfo();
  void updateWarTime();
  void updateRebirth();
  void updateMemberCounts();
  void fightCallback();
  void warClose();
  void rewardStep();
  void revive();
  // --- Leaving
  void onCancel();
  void leave();
  void leaveCallback();
  void removeSceneListeners();

  std::shared_ptr<FamilyWarMap> _familyWarMap;
  std::shared_ptr<IFamilyMapMsg> _familyMapMsg;
  bool _inWar = false;
  bool _warOver = false;
  bool _warDataRequested = false;
  bool _familyInited = false;
  bool _onLoadMapResource = false;
  std::vector<std::shared_ptr<scene::MonsterInfo>> _monsterList;
  std::shared_ptr<scene::MapInfo> _mapInfo;
  bool m_entering = false;  // from create until the scene stands or the entry stops
  int m_townLeft = 0;       // the town the entry started from
  core::DataListener m_prepareListener;
  core::DataListener m_familyListListener;
  core::DataListener m_bossListener;
  core::DataListener m_warTimeListener;
  core::DataListener m_rebirthListener;
  core::DataListener m_fightListener;
  core::DataListener m_rewardListener;
  core::DataListener m_leaveListener;
};

}  // namespace familywar
