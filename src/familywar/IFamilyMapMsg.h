#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"

namespace familywar {

// The family war scene's battle HUD as the scene view feeds it. The name setter of a side
// comes before its level setter: the level line is built from the kept name.
class IFamilyMapMsg : public core::IContent {
 public:
  // Stops the countdown and drops the leave callback and the button's handler.
  virtual void reset() = 0;
  // The war countdown; 0 or below: the war time is over.
  virtual void toWar(int seconds) = 0;
  // The preparation countdown; 0 or below: the preparation is over.
  virtual void toWait(int seconds) = 0;
  virtual void toEnd(bool flag, const std::vector<std::string>& list) = 0;
  virtual void addMsgShow(const std::string& text) = 0;
  virtual void leftName(const std::string& name) = 0;
  virtual void leftLevel(int level) = 0;
  virtual void leftNum(int count) = 0;
  virtual void rightName(const std::string& name) = 0;
  virtual void rightLevel(const std::string& level) = 0;
  virtual void rightNum(int count) = 0;
  virtual void updateLeftGuard(int hp, int maxHp) = 0;
  virtual void updateRightGuard(int hp, int maxHp) = 0;
  virtual void topIndex(int index) = 0;
  virtual void winIndex(int index) = 0;
  virtual void onRankOk(std::function<void()> callback) = 0;
  // The leave button's callback.
  virtual void onCancel(std::function<void()> callback) = 0;
  virtual void onCup(std::function<void()> callback) = 0;
  virtual void familyCount(int count) = 0;
  virtual void reposition(double width, double height) = 0;
};

}  // namespace familywar
