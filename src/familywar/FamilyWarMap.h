#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "familywar/IFamilyWarMap.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"

namespace familywar {

// The family war's scene, handed out by the scene-object factory: two families on their own
// halves behind a barrier until the war starts, enemies named in red, the two guardians, dead
// players sent back to their side's revive point under a grey shadow with a revive countdown,
// and an engagement reported when the own player comes within reach of an enemy while the
// pointer rests on a player or on the enemy guardian. Positions are scene pixels.
class FamilyWarMap : public scene::MapSprite, public IFamilyWarMap {
 public:
  // The revive shadows' size: 600 × 650 design units.
  static constexpr int SHADOW_WIDTH = 450;
  static constexpr int SHADOW_HEIGHT = 487;
  // Where the barrier clip stands.
  static constexpr int BARRIER_X = 825;
  static constexpr int BARRIER_Y = 10;
  // The barrier's opacity falls by this much on each display frame once the war starts.
  static constexpr double BARRIER_FADE_STEP = 0.05;
  // Squared reach of an engagement: to an enemy player, to the enemy guardian.
  static constexpr int PLAYER_REACH = scene::MapStatic::MonsterHitLen + 2500;
  static constexpr int GUARDIAN_REACH = scene::MapStatic::MonsterHitLen + 10000;
  // The pause after the war starts, after a revive and after each engagement.
  static constexpr std::int64_t WAR_PAUSE_MS = 500;
  static constexpr std::int64_t NEVER = std::numeric_limits<std::int64_t>::max();
  // The shadows stay opaque until the countdown is short; then they fade by the time left.
  static constexpr std::int64_t SHADOW_FADE_MS = 3000;
  static constexpr double SHADOW_ALPHA_PER_MS = 0.0034;
  static constexpr std::uint32_t ENEMY_NAME_COLOR = 0xFF0000;
  static constexpr const char* OWN_GUARDIAN_COLOR = "#FFFFFF";
  static constexpr const char* ENEMY_GUARDIAN_COLOR = "#FF0000";

  // One family's half: its walk band, the GUIDs of its players in the scene in order of
  // arrival, its position (-1 left, 1 right) and its guardian.
  struct WarSide {
    std::string fid;
    double minX = 0;
    double maxX = 0;
    std::vector<std::string> list;
    int position = 0;
    std::shared_ptr<scene::MonsterInfo> boss;
  };

  FamilyWarMap();
  ~FamilyWarMap() override;

  // --- IFamilyWarMap
  void onWar(WarCallback callback) override { _onWar = std::move(callback); }
  void onMapClick(std::function<void()> callback) override { _onMapClick = std::move(callback); }
  void onFuHuo(std::function<void()> callback) override { _onFuHuo = std::move(callback); }
  void initFamilyList(const std::array<Side, 2>& families) override;
  void startFamilyWar() override;
  void updatePlayerWarState(const std::string& guid) override;
  int leftNum() const override;
  int rightNum() const override;
  void addLeftBoss(const std::shared_ptr<scene::MonsterInfo>& guardian) override;
  void addRightBoss(const std::shared_ptr<scene::MonsterInfo>& guardian) override;
  void leftBossKill() override;
  void rightBossKill() override;
  void updatePlayerState(const std::string& guid) override;

  // --- The scene engine's steps this scene replaces
  void initMapinfo(const scene::MapInfo& info) override;
  void backMovie(scene::IMapMovie* movie) override;
  void addPlayer(const std::shared_ptr<character::PlayerInfo>& record) override;
  void removePlayer(const std::string& guid) override;
  void movePlayer(const std::string& guid, int x, int y) override;
  void addMonster(const std::shared_ptr<scene::MonsterInfo>& record) override;
  // No followers are shown in this scene.
  void showFollow(const std::string& guid, int roleId) override;
  void clear() override;

  // --- Read by the scene view's tests
  // Left first; none before the family list or after a clear.
  const std::optional<std::array<WarSide, 2>>& sides() const { return _sides; }
  // The own player's side; null while it has none.
  const WarSide* mySide() const { return _objMy; }
  bool barrierUp() const { return _barrierShow; }
  const platform::SpritePtr& barrier() const { return _zhanaiMC; }
  // The background ("1") and foreground ("2") shadows of a side, 0 left, 1 right.
  const platform::BitmapPtr& backShadow(int side) const { return _shadows[side].back; }
  const platform::BitmapPtr& frontShadow(int side) const { return _shadows[side].front; }
  // The revive clip; null until the own player first dies.
  const platform::DisplayObjectContainerPtr& fuhuoClip() const { return _fuhuoMC; }
  std::int64_t warReqTime() const { return _warReqTime; }

 protected:
  void updateFocusAvatar(const std::shared_ptr<scene::AvatarBase>& figure) override;
  void UserMoveTo(int x, int y, int kind) override;
  void updateFrame2(int elapsed, int tick, bool walkEnd) override;

 private:
  struct ShadowPair {
    platform::BitmapPtr back;
    platform::BitmapPtr front;
  };

  WarSide* sideOf(const character::PlayerInfo& record);
  int sideIndex(const WarSide& side) const;
  WarSide* enemySide();
  void addBoss(int side, const std::shared_ptr<scene::MonsterInfo>& guardian);
  void bossKill(int side);
  // Moves a dead player's figure to its side's revive point when it stands toward the middle;
  // the point reached, or none when it stays.
  std::optional<std::array<double, 2>> toRevivePoint(scene::MapPlayerAvatar& figure);
  void showOwnDead();
  void showOwnAlive();
  void renderShadows();
  void placeShadows();
  void removeShadows();
  void fadeBarrier();
  void dropBarrier();
  void reviveCountdown();
  void checkPlayers();
  void checkGuardian(const scene::MapMonsterAvatar& guardian);
  const platform::DisplayObjectContainerPtr& fuhuoMC();

  WarCallback _onWar;
  std::function<void()> _onMapClick;
  std::function<void()> _onFuHuo;
  std::optional<std::array<WarSide, 2>> _sides;
  WarSide* _objMy = nullptr;
  std::int64_t _warReqTime = NEVER;
  std::uint64_t _warIdx = 0;
  bool _barrierShow = false;
  platform::SpritePtr _zhanaiMC;
  std::array<ShadowPair, 2> _shadows;
  platform::DisplayObjectContainerPtr _fuhuoMC;
  platform::ListenerScope _fuhuoPress;
  platform::ListenerScope _barrierFade;
};

}  // namespace familywar
