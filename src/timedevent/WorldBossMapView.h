#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "launcher/declarations.h"
#include "platform/core/ListenerScope.h"
#include "town/map/MapViewBase.h"

namespace platform {
class Timer;
}
namespace scene {
class MapInfo;
}

namespace timedevent {

struct BossInfo;
class WorldBossMap;
class WorldBossMapUI;

// The scene view of a boss town: it enters the town, loads the battle files and the panel,
// runs the per-second update (barrier, countdown, players and time left, end of the event,
// auto fight), asks for a fight on contact with the boss at most every 4000 ms, hands the
// reports to the boss battle launcher, revives for ingots and leads back to the last town.
class WorldBossMapView : public town::MapViewBase {
 public:
  static constexpr const char* _updateTimeSign = "WorldBossMapView_updateTimeSign";
  static constexpr const char* REVIVE_KEY = "BossCookie1";
  static constexpr std::int64_t FIGHT_EVERY_MS = 4000;
  static constexpr std::int64_t DEATH_DELAY_MS = 3000;
  static constexpr int REVIVE_COST = 10;  // ingots
  static constexpr int AUTO_VIP = 1;

  WorldBossMapView();
  ~WorldBossMapView() override;

  void init() override;
  // Enters the boss scene of that town; a town without a boss is refused.
  void gotoBossTown(int townId);
  void clear() override;
  void updateBossKill();
  void updateBossOver();

  // --- Read by the tests
  const std::shared_ptr<WorldBossMap>& bossMap() const { return _Map; }
  const std::shared_ptr<WorldBossMapUI>& bossUI() const { return _bossUI; }
  const std::shared_ptr<BossInfo>& bossInfo() const { return _bossInfo; }
  bool autoFight() const;
  bool alertShown() const { return showAlert; }

 protected:
  void prepareEnterTownCallback() override;
  void enterTown() override;
  void RequestBaseAttrCallback(bool fromWar) override;

 private:
  // --- Entry and set-up
  void backToLastTown();
  void loadResources(const std::shared_ptr<scene::MapInfo>& info);
  void loadFailed(std::size_t index, const std::vector<std::string>& urls);
  void filesLoaded(std::vector<launcher::FilePtr> files);
  void setUp();
  void complete();
  // --- Play
  bool fightAllowed() const;
  void onWar();
  void fightReply();
  void battleClosed(bool won);
  void ownRevive();
  void applyFuhuo();
  void reviveAsk();
  void revive();
  void toggleAuto();
  void startUpdate();
  void updateTime();
  void ranking();
  void showLeavePrompt();
  // --- Leaving
  void leave();
  void dropPanel();
  void removeBossListeners();

  std::shared_ptr<WorldBossMap> _Map;
  std::shared_ptr<WorldBossMapUI> _bossUI;
  std::shared_ptr<BossInfo> _bossInfo;
  std::shared_ptr<scene::MapInfo> _mapInfo;
  std::optional<std::int64_t> _warTime;  // of the last fight request
  std::optional<std::string> _closeTip;
  bool showAlert = false;
  bool m_timed = false;  // the visit's first timing push came
  bool m_loading = false;
  core::DataListener m_cdListener;
  core::DataListener m_lifeListener;
  core::DataListener m_rankListener;
  core::DataListener m_fightListener;
  core::DataListener m_deathListener;
  core::DataListener m_fuhuoListener;
  std::unique_ptr<platform::Timer> m_second;
  platform::ListenerScope m_secondListeners;
  platform::ListenerScope m_delays;
  platform::ListenerScope m_panelListeners;
};

}  // namespace timedevent
