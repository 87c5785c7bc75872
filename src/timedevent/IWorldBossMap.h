#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/declarations.h"

namespace character {
struct PlayerInfo;
}

namespace timedevent {

// What the world boss scene view asks of the boss scene, on top of the scene engine's scene.
class IWorldBossMap {
 public:
  // (another player's record or null, stage x, stage y)
  using ClickCallback =
      std::function<void(const std::shared_ptr<character::PlayerInfo>&, double, double)>;

  virtual ~IWorldBossMap() = default;

  virtual void onMapClick(ClickCallback callback) = 0;
  // Called on contact with the boss; the scene view decides whether a fight starts.
  virtual void onWar(std::function<void()> callback) = 0;
  virtual void fuhuoMC(platform::DisplayObjectContainerPtr clip) = 0;
  virtual const platform::DisplayObjectContainerPtr& fuhuoMC() const = 0;
  // Raises or lowers the barrier at x 300.
  virtual void zhangAiVisible(bool visible) = 0;
  virtual void movePlayerToBoss() = 0;
  // After a lost battle the own figure stands just behind the barrier.
  virtual void warClose(bool won) = 0;
  // Applies that player's revive moment to its figure.
  virtual void updatePlayerState(const std::string& guid) = 0;
  virtual void bossKill() = 0;
  virtual void bossMoveto(int x, int y) = 0;
  // Places the own figure at its start near the left edge.
  virtual void onEnterScene() = 0;
};

}  // namespace timedevent
