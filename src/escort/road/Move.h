#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "escort/TakeBibleData.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"

namespace platform {
class Loop;
class Timer;
}  // namespace platform
namespace shell {
class ITip;
}  // namespace shell

namespace escort::road {

class TakeBibleRole;

// One runner on the road (symbol "Move"): the figure of its role, its place by the time under
// way, its own countdown once a second, and its hover tip. Hover, click, arrival and the own
// countdown go to the road display through the callbacks.
class Move : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "TakeBibleRoad";
  static constexpr int TICK_MS = 1000;
  // 800 design units of road for 1200 seconds under way.
  static constexpr double ROAD_UNITS = 800;
  static constexpr double ROAD_SECONDS = 1200;

  explicit Move(platform::Loop& loop);
  ~Move() override;

  // --- Set up in this order by the road display
  void playerData(const TakeBibleInfoPtr& record);
  void protection(int roleId);
  void getTimeData(const TakeBibleInfoPtr& record);
  void getStageWidth(double width);
  void tip(shell::ITip* tip);

  void onMoveEnd(std::function<void(bool, const std::string&)> fn) { m_onMoveEnd = std::move(fn); }
  void onPlayerData(std::function<void(const std::string&)> fn) { m_onPlayerData = std::move(fn); }
  void onRob(std::function<void(const TakeBibleInfoPtr&, const std::string&, bool, bool)> fn) {
    m_onRob = std::move(fn);
  }
  void onMouseOver(std::function<void()> fn) { m_onMouseOver = std::move(fn); }
  void onMouseOut(std::function<void()> fn) { m_onMouseOut = std::move(fn); }
  // Called at once with the countdown on the own runner, then after every tick.
  void onDownTime(std::function<void(int)> fn);

  void overTime(int seconds) { _overTime = seconds; }
  int overTime() const { return _overTime; }
  // Stops the runner for good.
  void clear();

  // The seconds under way by the local clock; what the x of the runner follows.
  int timeMoved() const;
  // The seconds until the record's arrival moment, never below 0.
  int secondsLeft() const;
  // The hover tip as HTML; empty before the record is known.
  std::string tipText() const;
  bool ticking() const;

  int _protection = 0;
  bool isMainPlayer = false;
  const TakeBibleInfoPtr& record() const { return _playerData; }
  const std::shared_ptr<TakeBibleRole>& modeType() const { return m_modeType; }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }

 protected:
  void configBaseUI() override;

 private:
  void moveAction();
  void tick();
  void over();
  void out();
  void drawTip();
  std::int64_t now() const;

  platform::Loop& m_loop;
  TakeBibleInfoPtr _playerData;
  std::string _playerId;
  std::string _escortPlayer;
  std::uint32_t _escortColor = 0xFFFFFF;
  std::shared_ptr<TakeBibleRole> m_modeType;
  int _overTime = 0;
  std::unique_ptr<platform::Timer> _moveTime;
  bool _isTimeStart = false;
  bool _isOver = false;
  platform::TextFieldPtr _tipFlie;
  shell::ITip* m_tip = nullptr;  // the hover-tip service, lives for the run
  std::function<void(bool, const std::string&)> m_onMoveEnd;
  std::function<void(const std::string&)> m_onPlayerData;
  std::function<void(const TakeBibleInfoPtr&, const std::string&, bool, bool)> m_onRob;
  std::function<void()> m_onMouseOver;
  std::function<void()> m_onMouseOut;
  std::function<void(int)> m_onDownTime;
  platform::ListenerScope m_figureListeners;
  platform::ListenerScope m_timerListener;
};

}  // namespace escort::road
