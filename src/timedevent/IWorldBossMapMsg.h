#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"
#include "timedevent/BossInfo.h"

namespace timedevent {

// The world boss scene's panel as the scene view feeds it; it sends nothing itself.
class IWorldBossMapMsg : public core::IContent {
 public:
  virtual void reposition() = 0;
  // Empties the ranking, the countdown and the inspire line and hides the kill tip.
  virtual void reset() = 0;
  virtual platform::DisplayObjectPtr btnExp() const = 0;
  virtual platform::DisplayObjectPtr btnIngot() const = 0;
  virtual platform::DisplayObjectPtr btnReset() const = 0;
  virtual platform::DisplayObjectPtr btnCancel() const = 0;
  // The auto-fight switch: frame 1 off, 2 on.
  virtual platform::MovieClipPtr btnAutoJoin() const = 0;
  virtual platform::DisplayObjectPtr mcAutoWar() const = 0;
  // The own row first, then the ranking's rows.
  virtual void killRank(std::vector<HurtRow> rows) = 0;
  virtual void bossName(const std::string& html) = 0;
  virtual void bossFrame(int frame) = 0;
  virtual void lift(int life) = 0;
  virtual void liftMax(int lifeMax) = 0;
  virtual void msgString(const std::string& html) = 0;
  virtual void timeString(const std::string& html) = 0;
  virtual void guwuString(const std::string& html) = 0;
  virtual void clear() = 0;
  virtual void onFuHuo(std::function<void()> callback) = 0;
  virtual void visibleMcFuHuo(bool visible) = 0;
  // The own revive moment (client clock, ms); a moment ahead starts the 1 s countdown.
  virtual void fuHuoLeftTime(std::int64_t moment) = 0;
  virtual void killmoney(int money) = 0;
};

}  // namespace timedevent
