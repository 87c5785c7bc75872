#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "familywar/IFamilyMapMsg.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace platform {
class Timer;
}

namespace familywar {

// The family war's battle HUD, the symbol "FamilyWarMsg" of the resource of that name: the
// side counts `_TFMSG0` and `_TFMSG1`, the countdown `_TFTime`, the guardian panels `_MCHead0`
// and `_MCHead1` (texts `TFName`, `TFHealth`, the 201-frame bar `MCLift`) and the leave button
// `_BtnOut`.
class FamilyWarMsg : public core::BaseSpritePane, public IFamilyMapMsg {
 public:
  static constexpr const char* ASSET = "FamilyWarMsg";
  static constexpr const char* FILE = "family_war_msg";
  // The bar's frames: 1 at no health, BAR_FRAMES at full health.
  static constexpr int BAR_FRAMES = 201;
  static constexpr std::int64_t TICK_MS = 1000;

  FamilyWarMsg();
  ~FamilyWarMsg() override;

  // --- IFamilyMapMsg
  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void reset() override;
  void toWar(int seconds) override;
  void toWait(int seconds) override;
  void toEnd(bool, const std::vector<std::string>&) override {}
  void addMsgShow(const std::string&) override {}
  void leftName(const std::string& name) override { _leftName = name; }
  void leftLevel(int level) override;
  void leftNum(int count) override;
  void rightName(const std::string& name) override { _rightName = name; }
  void rightLevel(const std::string& level) override;
  void rightNum(int count) override;
  void updateLeftGuard(int hp, int maxHp) override;
  void updateRightGuard(int hp, int maxHp) override;
  void topIndex(int) override {}
  void winIndex(int) override {}
  void onRankOk(std::function<void()>) override {}
  void onCancel(std::function<void()> callback) override { _onLeave = std::move(callback); }
  void onCup(std::function<void()>) override {}
  void familyCount(int) override {}
  void reposition(double, double) override {}

  // The bar frame of that health: int(hp × 200 / max) + 1 within 1..BAR_FRAMES, 1 without
  // health or without a maximum.
  static int barFrame(int hp, int maxHp);
  int leftTime() const { return _leftTime; }
  bool ready() const { return _ready; }
  bool finished() const { return _finished; }
  bool ticking() const;

 protected:
  void configBaseUI() override;

 private:
  void onTick();
  void startTimer();
  void stopTimer();
  void showTime();
  void setText(const std::string& field, const std::string& text);
  void drawLevel(const char* head, const std::string& name, const std::string& level);
  void drawGuard(const char* head, int hp, int maxHp);

  int _leftTime = 0;
  bool _ready = false;
  bool _finished = false;
  std::function<void()> _onLeave;
  std::string _leftName;
  std::string _rightName;
  std::unique_ptr<platform::Timer> m_timer;
  platform::ListenerScope m_timerListeners;
  platform::ListenerScope m_buttonListeners;
};

}  // namespace familywar
