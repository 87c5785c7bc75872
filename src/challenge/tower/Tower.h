#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "challenge/tower/Record.h"
#include "challenge/tower/TowerPlayerIcon.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"

namespace platform {
class TextField;
}  // namespace platform
namespace shell {
class ITip;
}  // namespace shell
namespace ui {
class Button;
}  // namespace ui

namespace challenge::tower {

class TowerRecord;

// The simple tower window (symbol "Tower" of the "Tower" movie): the next layer, the layers
// passed and the best one with a progress marker, the attempts and buys left, a cool-down
// countdown, the fight, automatic-climb, speed-up, stop, reset and buy buttons, a reward line
// with its mark, line-up cards, five reward boxes and the reward-record panel.
class Tower : public core::TitleWindow {
 public:
  static constexpr const char* ASSET = "Tower";
  static constexpr int BOXES = 5;
  static constexpr double CARD_GAP = 14;

  Tower();
  ~Tower() override;

  platform::SpritePtr content() const { return _spriteInstance; }
  void setTip(shell::ITip* tip);
  void setOnClose(std::function<void()> callback) { _onClose = std::move(callback); }
  void setOnStart(std::function<void()> callback) { _onStart = std::move(callback); }
  void setOnStop(std::function<void()> callback) { _onStop = std::move(callback); }
  void setOnReset(std::function<void()> callback) { _onReset = std::move(callback); }
  void setOnAuto(std::function<void()> callback) { _onAuto = std::move(callback); }
  void setOnSpeed(std::function<void()> callback) { _onSpeed = std::move(callback); }
  void setOnStartTimer(std::function<void()> callback) { _onStartTimer = std::move(callback); }
  void setOnStopTimer(std::function<void()> callback) { _onStopTimer = std::move(callback); }
  void setOnBuyTimes(std::function<void()> callback) { _onBuyTimes = std::move(callback); }
  void setCdTime(int seconds);
  void setLeftTimes(int value);
  void setLeftBuyTimes(int value);
  void setIsStop(bool value);
  void setCurrentLayer(int value);
  void setMaxLayer(int value);
  // A second of the cool-down.
  void tick();
  // The running state: Fight greyed and deaf, Auto and Reset hidden, Speed up and Stop shown.
  void startRunning();
  // Speed up hides and its animation plays from its first frame.
  void speedUp();
  // The record panel over the window, or off it when it is shown.
  void toggleRecord();

  // Operations that only the layout's own owner may use.
  void setResult(bool won);
  void setReward(const std::string& html);
  void rewardRecord(const std::vector<RewardEntry>& list);
  void playerList(const std::vector<CardEntry>& list);
  void boxReward(const std::vector<std::string>& tips);

  int cdTime() const { return _cdTime; }
  int leftBuyTimes() const { return _leftBuyTimes; }
  bool isStop() const { return _isStop; }
  bool recordShown() const;
  const TowerRecord* record() const { return m_record.get(); }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  std::shared_ptr<platform::TextField> text(const std::string& name) const;
  void stopped();
  void stepLine();

  int _cdTime = 0;
  int _currentLayer = 0;
  int _maxLayer = 0;
  int _leftBuyTimes = 0;
  bool _isStop = false;
  std::unique_ptr<TowerRecord> m_record;
  std::vector<std::unique_ptr<TowerPlayerIcon>> m_cards;
  std::array<platform::SpritePtr, BOXES> m_boxes;
  std::shared_ptr<ui::Button> _start;
  std::shared_ptr<ui::Button> _auto;
  std::shared_ptr<ui::Button> _reset;
  std::shared_ptr<ui::Button> _speed;
  std::shared_ptr<ui::Button> _stop;
  std::shared_ptr<ui::Button> _buyTimes;
  platform::DisplayObjectPtr _pgMc;
  platform::MovieClipPtr _state;
  platform::MovieClipPtr _speedMc;
  shell::ITip* _tip = nullptr;  // the hover-tip service, lives for the run
  std::function<void()> _onClose;
  std::function<void()> _onStart;
  std::function<void()> _onStop;
  std::function<void()> _onReset;
  std::function<void()> _onAuto;
  std::function<void()> _onSpeed;
  std::function<void()> _onStartTimer;
  std::function<void()> _onStopTimer;
  std::function<void()> _onBuyTimes;
  platform::ListenerScope m_listeners;
};

}  // namespace challenge::tower
