#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "timedevent/IWorldBossMapMsg.h"

namespace platform {
class Timer;
}
namespace ui {
class ScrollBar;
}

namespace timedevent {

class MCBossKill;

// The world boss scene's panel, the symbol "WorldBossMapUI" of the asset "WorldBossMsg": the
// boss's head with its life bar, the countdown, the players and time line, the damage ranking
// behind its toggle, the last kill's reward, the revive panel with its countdown, the
// auto-fight switch and the leave button.
class WorldBossMapUI : public core::BaseSpritePane, public IWorldBossMapMsg {
 public:
  static constexpr const char* ASSET = "WorldBossMsg";
  static constexpr const char* FILE = "world_boss_msg";
  static constexpr int BAR_FRAMES = 201;
  static constexpr std::int64_t TICK_MS = 1000;
  static constexpr int RANK_ROWS = 10;
  static constexpr double RANK_WIDTH = 318;
  static constexpr double RANK_HEIGHT = 215;

  WorldBossMapUI();
  ~WorldBossMapUI() override;

  // --- IWorldBossMapMsg
  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void reposition() override;
  void reset() override;
  platform::DisplayObjectPtr btnExp() const override;
  platform::DisplayObjectPtr btnIngot() const override;
  platform::DisplayObjectPtr btnReset() const override;
  platform::DisplayObjectPtr btnCancel() const override;
  platform::MovieClipPtr btnAutoJoin() const override;
  platform::DisplayObjectPtr mcAutoWar() const override;
  void killRank(std::vector<HurtRow> rows) override;
  void bossName(const std::string& html) override;
  void bossFrame(int frame) override;
  void lift(int life) override;
  void liftMax(int lifeMax) override;
  void msgString(const std::string& html) override;
  void timeString(const std::string& html) override;
  void guwuString(const std::string& html) override;
  void clear() override;
  void onFuHuo(std::function<void()> callback) override { m_onFuHuo = std::move(callback); }
  void visibleMcFuHuo(bool visible) override;
  void fuHuoLeftTime(std::int64_t moment) override;
  void killmoney(int money) override;

  // The bar frame of a life: int(200 × life / full life) + 1.
  int barFrame() const;
  bool rankOpen() const;
  bool counting() const;
  const std::shared_ptr<MCBossKill>& rank() const { return m_rank; }

 protected:
  void configBaseUI() override;

 private:
  void toggleRank();
  void updateFuHuo();
  void setHtml(const platform::DisplayObjectContainer& parent, const std::string& field,
               const std::string& html);

  int m_life = 0;
  int m_lifeMax = 1;
  std::int64_t m_fuhuoMoment = 0;
  std::function<void()> m_onFuHuo;
  std::shared_ptr<MCBossKill> m_rank;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::unique_ptr<platform::Timer> m_timer;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_timerListeners;
};

}  // namespace timedevent
