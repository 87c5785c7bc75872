#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "escort/TakeBibleData.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace platform {
class Loop;
class MovieClip;
class Timer;
}  // namespace platform
namespace shell {
class ITip;
}  // namespace shell
namespace ui {
class ChangeColor;
}  // namespace ui

namespace escort::road {

class Move;
class SpeedWin;
class TakeBibleRoadWrapper;

// The own counters handed to the road.
struct RoadCounters {
  int canRobTimes = 0;
  int canTakeBibleTimes = 0;
  int leftTakeBibleTime = 0;
};

// The escort road's display (symbol "TakeBibleRoad"): the road band `_MoveBox` with its runners
// in two alternating bands, the own counters, the own run's time left, the rob cool-down, the
// currencies and the buttons. It holds no server logic; the road window hands it the model's
// data and acts on its callbacks.
class TakeBibleRoad : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "TakeBibleRoad";
  static constexpr int TICK_MS = 1000;
  static constexpr double BAND_HEIGHT = 50;
  // The own runner hides the preparation button from this many seconds left on.
  static constexpr int HIDE_READY_FROM = 10;

  using RobCallback = std::function<void(const TakeBibleInfoPtr&, const std::string&, int cdTime,
                                         int price, int robsLeft, bool isProtected, bool isMine)>;

  explicit TakeBibleRoad(platform::Loop& loop);
  ~TakeBibleRoad() override;

  platform::DisplayObjectContainerPtr content() const override;

  void tip(shell::ITip* tip);
  void vipLevel(int level);
  void isShowBaiMa(bool shown);
  void renderIngot(std::int64_t value);
  void renderCoins(std::int64_t value);
  void returnTakeBibleRoadData(const RoadCounters& counters);
  void cdTime(int seconds);
  bool isCdTime() const { return _cdTime > 0; }
  void getTakeBibleTeamList(const std::vector<TakeBibleInfoPtr>& list);
  void getTakeBibleTeamData(const TakeBibleInfoPtr& record);
  void playerData(const TakeBibleInfoPtr& record);
  void clearTeam(const std::string& guid, bool isMine);
  void clear();
  // The speed-up dialog for the role, centred over the road; made on the first call and kept.
  void showSpeedWin(int role);

  // Uniform numbers in [0, 1) for the runners' heights; replaceable for tests.
  void setRandom(std::function<double()> random) { m_random = std::move(random); }

  // --- Callbacks
  void onClose(std::function<void()> fn) { m_onClose = std::move(fn); }
  void onOpenReady(std::function<void()> fn) { m_onOpenReady = std::move(fn); }
  void onSpeedUp(std::function<void(const std::string&, int)> fn) { m_onSpeedUp = std::move(fn); }
  // The speed-up dialog's choice: its offer's text and option.
  void onMaxSpeedUp(std::function<void(const std::string&, int)> fn) {
    m_onMaxSpeedUp = std::move(fn);
  }
  void onRob(RobCallback fn) { m_onRob = std::move(fn); }
  void onPlayerData(std::function<void(const std::string&)> fn) { m_onPlayerData = std::move(fn); }
  void onMouseOver(std::function<void()> fn) { m_onMouseOver = std::move(fn); }
  void onMouseOut(std::function<void()> fn) { m_onMouseOut = std::move(fn); }
  void onShowBaiMa(std::function<void(bool)> fn) { m_onShowBaiMa = std::move(fn); }
  void onMoveEnd(std::function<void()> fn) { m_onMoveEnd = std::move(fn); }

  // --- What the road shows, for its view and tests
  const std::vector<std::string>& teamList() const { return _takeBibleTeamList; }
  std::shared_ptr<Move> runner(const std::string& guid) const;
  const platform::DisplayObjectContainerPtr& moveBox() const { return _MoveBox; }
  int takeBibleStatus() const { return _takeBibleStatus; }
  const std::shared_ptr<SpeedWin>& speedWin() const { return m_speedWin; }

 protected:
  void configBaseUI() override;

 private:
  struct Team {
    TakeBibleInfoPtr data;
    std::shared_ptr<Move> mc;
  };

  void renderTakeBibleTeam(const TakeBibleInfoPtr& record, bool sort);
  void sortDepths();
  void changeLastTime(int seconds);
  void onOwnCount(int seconds);
  void onCdTick();
  void showRobsLeft();
  void showOpenReady();
  void toggleBaiMa();
  void applyBaiMa(const Team& team) const;
  void setText(const platform::TextFieldPtr& field, const std::string& text);

  platform::Loop& m_loop;
  std::shared_ptr<TakeBibleRoadWrapper> m_wrapper;
  std::vector<std::string> _takeBibleTeamList;
  std::map<std::string, Team> _takeBibleTeamData;
  int _teamNum = 0;
  int _cdTime = 0;
  std::unique_ptr<platform::Timer> m_cdTimer;
  bool _isStartTime = false;
  int _CanProtectTimesNum = 0;
  std::string _canRobTimesInfo;
  int _canTakeBibleTimes = 0;
  bool _isOpenReady = true;
  int _lastTime = 0;
  int _takeBibleStatus = 0;
  bool _isShowSpeedUp = false;
  bool _isShowBaiMa = true;
  int m_vipLevel = 0;
  shell::ITip* m_tip = nullptr;  // the hover-tip service, lives for the run
  std::function<double()> m_random;

  platform::DisplayObjectContainerPtr _MoveBox;
  platform::TextFieldPtr _CanRobTimes;
  platform::TextFieldPtr _CanProtectTimes;
  platform::TextFieldPtr _DownTime;
  platform::TextFieldPtr _Ingot;
  platform::TextFieldPtr _Coins;
  platform::DisplayObjectPtr _OpenReady;
  platform::DisplayObjectPtr _SpeedUp;
  std::shared_ptr<platform::MovieClip> _HideBaiMa;
  platform::DisplayObjectPtr _Quit;
  platform::DisplayObjectPtr _ClearCdTime;
  platform::DisplayObjectPtr _MaxSpeedUp;
  std::shared_ptr<ui::ChangeColor> m_ingotBlinker;
  std::shared_ptr<ui::ChangeColor> m_coinsBlinker;
  std::shared_ptr<SpeedWin> m_speedWin;
  std::int64_t m_ingotShown = 0;
  std::int64_t m_coinsShown = 0;
  bool m_ingotSet = false;
  bool m_coinsSet = false;

  std::function<void()> m_onClose;
  std::function<void()> m_onOpenReady;
  std::function<void(const std::string&, int)> m_onSpeedUp;
  std::function<void(const std::string&, int)> m_onMaxSpeedUp;
  RobCallback m_onRob;
  std::function<void(const std::string&)> m_onPlayerData;
  std::function<void()> m_onMouseOver;
  std::function<void()> m_onMouseOut;
  std::function<void(bool)> m_onShowBaiMa;
  std::function<void()> m_onMoveEnd;
  platform::ListenerScope m_buttons;
  platform::ListenerScope m_cdListener;
};

}  // namespace escort::road
