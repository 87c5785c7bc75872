#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "challenge/arena/ISuperSport.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"

namespace challenge::arena {

class SuperSport;

// The arena window's controller: asks for the arena info, feeds the layout, answers its
// presses with confirmations and requests, and hands each awaited battle report to the arena
// battle launcher. A challenge or replay that no report follows (a refusal, a refusing
// launcher, or 30 s of silence) frees the window again.
class SuperSportView : public core::SubView {
 public:
  static constexpr const char* ASSET = "SuperSport";
  static constexpr std::int64_t REPORT_WAIT_MS = 30000;
  static constexpr const char* LOADING_BATTLE = "正在加载战斗资源...";

  SuperSportView();
  ~SuperSportView() override;

  void show() override;
  void close() override;
  void clear() override { startChallenging = false; }
  void renderIngot(std::int64_t value);
  void renderCoins(std::int64_t value);
  void reposition(bool all = true);
  // The server refused the arena operation (-320, -321, -1054): nothing more will come.
  void refused();

  bool startChallenging = false;
  bool battleGuard() const { return _isBattle; }
  const std::shared_ptr<SuperSport>& layout() const { return _superSport; }

 private:
  struct Target {
    std::string guid;
    int challenged = 0;
  };

  void infoCallback();
  void showing();
  void render();
  void wire();
  void onClearCdTimer(int price);
  void onChallengePerson(const std::shared_ptr<SuperPersonData>& person, int price, int left);
  void clearCallback();
  void startChallenge();
  void onAddChallenge(int price);
  void onViewReport(const std::shared_ptr<SportReportData>& report);
  void awaitReport();
  void battleHandOff();
  void onViewRank();
  void onShowInfo(const std::string& guid);
  // Ends a challenge or replay: the guard, the flags, the loading panel and the wait.
  void release();
  std::string priceText(int price) const;
  std::string ownId() const;

  std::shared_ptr<SuperSport> _superSport;
  std::map<std::string, FigureRecord> _playerList;
  bool _isLoaded = false;
  bool _isBattle = false;
  bool _withChallenge = false;
  bool m_awaitingReport = false;
  std::optional<Target> _battleData;
  std::shared_ptr<SuperPersonData> _challengePersonData;
  bool m_listenersMade = false;
  core::DataListener m_infoListener;
  core::DataListener m_battleListener;
  core::DataListener m_clearListener;
  core::DataListener m_rankListener;
  platform::ListenerScope m_wait;
};

}  // namespace challenge::arena
