#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"

namespace commerce {
struct RankInfo;
}  // namespace commerce
namespace shell {
class ITip;
}  // namespace shell

namespace challenge::tower {

// The tower window's layout as its controller drives it.
class ITower : public core::IContent {
 public:
  ~ITower() override = default;

  virtual void setTip(shell::ITip* tip) = 0;
  virtual void setOnClose(std::function<void()> callback) = 0;
  // The fight with the next layer, from the button or the tree's figure.
  virtual void setOnStart(std::function<void()> callback) = 0;
  virtual void setOnReset(std::function<void()> callback) = 0;
  virtual void setOnAuto(std::function<void()> callback) = 0;
  virtual void setOnGetTop(std::function<void()> callback) = 0;
  virtual void setOnLookUp(std::function<void(const std::string& guid)> callback) = 0;
  virtual void setPlayerSign(const std::string& sign) = 0;
  // Sets the reset button's tip.
  virtual void setLeftTimes(int value) = 0;
  virtual void setIsStop(bool value) = 0;
  // Shows the next layer to fight (101 once all are passed).
  virtual void setCurrentLayer(int value) = 0;
  virtual void setMaxLayer(int value) = 0;
  // Appends an award to the log.
  virtual void setReward(const std::string& html) = 0;
  virtual void setFirstRefresh(bool value) = 0;
  // A reset was confirmed (true) or declined (false).
  virtual void setResetState(bool value) = 0;
  virtual void setPackLeftNum(int value) = 0;
  virtual void updateTopList(const std::vector<commerce::RankInfo>& list) = 0;
  virtual bool autoState() const = 0;
  virtual void resetAutoState() = 0;
  // Enters the automatic climb's look.
  virtual void startAuto() = 0;
  virtual void clear() = 0;
};

}  // namespace challenge::tower
