#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "familywar/FamilyWarData.h"

namespace scene {
struct MonsterInfo;
}

namespace familywar {

// What the family war scene view asks of the war scene, on top of the scene engine's scene.
class IFamilyWarMap {
 public:
  // (the target's GUID, kind: 0 a guardian, 1 a player)
  using WarCallback = std::function<void(const std::string& guid, int kind)>;

  virtual ~IFamilyWarMap() = default;

  // Called when the own player comes within reach of a focused enemy or the enemy guardian.
  virtual void onWar(WarCallback callback) = 0;
  // Kept for the scene view; this scene never calls it.
  virtual void onMapClick(std::function<void()> callback) = 0;
  // Called when the revive clip over the dead own player is pressed.
  virtual void onFuHuo(std::function<void()> callback) = 0;
  // The two sides from the family list, left first; the barrier goes up.
  virtual void initFamilyList(const std::array<Side, 2>& families) = 0;
  // The barrier comes down and the whole scene opens.
  virtual void startFamilyWar() = 0;
  // Applies a player's war and dead state from its record: battle icon, revive point, the
  // own dead look; nothing for a player without a figure.
  virtual void updatePlayerWarState(const std::string& guid) = 0;
  // The players counted on each side.
  virtual int leftNum() const = 0;
  virtual int rightNum() const = 0;
  virtual void addLeftBoss(const std::shared_ptr<scene::MonsterInfo>& guardian) = 0;
  virtual void addRightBoss(const std::shared_ptr<scene::MonsterInfo>& guardian) = 0;
  // Each removes that side's guardian; nothing without one or before the sides are set.
  virtual void leftBossKill() = 0;
  virtual void rightBossKill() = 0;
  // Applies a player's dead state after a revive push; the engagement gate is left alone.
  virtual void updatePlayerState(const std::string& guid) = 0;
};

}  // namespace familywar
