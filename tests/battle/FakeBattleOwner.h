/*
 * Stands in for a battle's owner in tests: delay and process requests pass straight to a real
 * FrameScheduler, queries are answered from public fields that a test can set, and notifications
 * are counted or listed for later checks. Construction starts the scheduler, so requests made
 * right after it already count frames.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/FrameScheduler.h"
#include "battle/IBattleOwner.h"
#include "platform/display/Sprite.h"

namespace battle::testing {

// A battle owner without a window: its scheduler runs on the frame events of its own sprite,
// and it records what the engine tells it.
class FakeBattleOwner : public IBattleOwner {
 public:
  FakeBattleOwner() { scheduler.start(*sprite); }

  void delay(int frames, Callback callback) override {
    scheduler.delay(frames, std::move(callback));
  }
  void addFrameProcess(FrameScheduler::Key key, Callback callback) override {
    scheduler.addFrameProcess(std::move(key), std::move(callback));
  }
  void removeFrameProcess(const FrameScheduler::Key& key) override {
    scheduler.removeFrameProcess(key);
  }
  void battleFinish(Battle&) override { ++finished; }
  void showResultButton(bool show) override { resultButtonAsks.push_back(show); }
  // The callback is dropped, so nothing that waits for the player's answer runs; a test sees only
  // the text.
  void confirm(const std::string& text, Callback) override { confirms.push_back(text); }
  bool clearing() const override { return isClearing; }
  bool bothPlayer() const override { return players; }
  std::string playerId() const override { return ownId; }
  const RoleBitmapDatas& roleBitmapDatas() const override { return sprites; }
  const EffectBitmapDatas& effectBitmapDatas() const override { return effects; }
  shell::ITip* tip() const override { return nullptr; }
  bool isAdvancedTester() const override { return tester; }
  platform::DisplayObjectContainer& display() override { return *sprite; }

  // Declared before the scheduler: the constructor starts the scheduler on it, and destruction in
  // reverse order ends the scheduler first.
  std::shared_ptr<platform::Sprite> sprite = std::make_shared<platform::Sprite>();
  FrameScheduler scheduler;
  int finished = 0;
  std::vector<bool> resultButtonAsks;
  std::vector<std::string> confirms;
  bool isClearing = false;
  bool players = false;
  bool tester = false;
  std::string ownId;
  RoleBitmapDatas sprites;
  EffectBitmapDatas effects;
};

}  // namespace battle::testing
