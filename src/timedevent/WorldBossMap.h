#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "scene/MapSprite.h"
#include "timedevent/IWorldBossMap.h"

namespace timedevent {

// The world boss's scene, handed out by the scene-object factory: the own figure starts near
// the left edge, a barrier at x 300 holds back every player while the boss has not started and
// each player while it waits to revive, the boss walks about at random, contact with it asks
// for a fight, and the dead own player sees itself and the left of the scene in grey.
// Positions are scene pixels.
class WorldBossMap : public scene::MapSprite, public IWorldBossMap {
 public:
  static constexpr int XPOS = 300;
  static constexpr int YPOS = 380;
  static constexpr int RandomDistance = 100;
  // Where a dead figure standing past the barrier is put.
  static constexpr int DEAD_X = 200;
  static constexpr int DEAD_Y = 430;
  static constexpr int OVERLAY_WIDTH = 700;
  static constexpr int OVERLAY_HEIGHT = 650;
  // The overlays' right edge fades over these columns.
  static constexpr int FADE_FROM = 501;
  static constexpr int FADE_COLUMNS = 200;
  // Contact: a squared distance below this, in whole pixels.
  static constexpr int CONTACT = 150 * 150;
  static constexpr int BOSS_SPEED = 450;
  static constexpr int WALK_RANGE_X = 500;
  static constexpr int WALK_RANGE_Y = 100;
  // Random walk targets drawn at most this often before the boss stays for this round.
  static constexpr int WALK_DRAWS = 20;
  static constexpr std::int64_t OVERLAY_FADE_MS = 5000;

  WorldBossMap();
  ~WorldBossMap() override;

  // --- IWorldBossMap
  void onMapClick(ClickCallback callback) override { _onMapClick = std::move(callback); }
  void onWar(std::function<void()> callback) override { _onWar = std::move(callback); }
  void fuhuoMC(platform::DisplayObjectContainerPtr clip) override { _fuhuoMC = std::move(clip); }
  const platform::DisplayObjectContainerPtr& fuhuoMC() const override { return _fuhuoMC; }
  void zhangAiVisible(bool visible) override;
  void movePlayerToBoss() override;
  void warClose(bool won) override;
  void updatePlayerState(const std::string& guid) override;
  void bossKill() override;
  void bossMoveto(int x, int y) override;
  void onEnterScene() override;

  // --- The scene engine's steps this scene replaces
  void backMovie(scene::IMapMovie* movie) override;
  platform::BitmapDataPtr getMapScreenBG() override;
  void addMonster(const std::shared_ptr<scene::MonsterInfo>& record) override;
  void addPlayer(const std::shared_ptr<character::PlayerInfo>& record) override;
  void movePlayer(const std::string& guid, int x, int y) override;
  void clear() override;

  // --- Read by the scene view and the tests
  const std::shared_ptr<scene::MapMonsterAvatar>& boss() const { return _boss; }
  bool barrierUp() const { return _zhanaiMC->parent() != nullptr; }
  const platform::BitmapPtr& overlay1() const { return _effectBmp1; }
  const platform::BitmapPtr& overlay2() const { return _effectBmp2; }
  std::function<double()> random;

 protected:
  void updateFrame2(int elapsed, int tick, bool walkEnd) override;
  void mapClickHandler(platform::MouseEvent& event) override;
  void UserMoveTo(int x, int y, int kind) override;

 private:
  bool locked(const character::PlayerInfo& record) const;
  void renderOverlays();
  void showOverlays();
  void removeOverlays();
  void showOwnAlive();
  void reviveCountdown();
  void checkContact();
  void updateWarCursor();
  void randomWalk();

  ClickCallback _onMapClick;
  std::function<void()> _onWar;
  std::shared_ptr<scene::MapMonsterAvatar> _boss;
  platform::DisplayObjectContainerPtr _fuhuoMC;
  platform::BitmapPtr _effectBmp1;
  platform::BitmapPtr _effectBmp2;
  platform::SpritePtr _zhanaiMC;
  bool _zhanaiShow = false;
};

}  // namespace timedevent
