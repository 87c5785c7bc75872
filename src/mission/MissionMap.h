#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "mission/IMissionMap.h"
#include "mission/MissionMapMSG.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Rectangle.h"
#include "scene/MapSprite.h"

namespace mission {

// A mission's scene, handed out by the scene-object factory: the monsters stand in fight
// order and only the current one lives (it chases the player inside a box around its home,
// wanders and talks); contact starts the battle; the player cannot walk or look far past it;
// the go arrow points on after each fight; the mission panel carries the leave button.
class MissionMap : public scene::MapSprite, public IMissionMap {
 public:
  // The chase box around the current monster's home point.
  static constexpr int CHASE_W = 600;
  static constexpr int CHASE_H = 400;
  // A wander goal lies this far at most from home on each axis; draws per wander.
  static constexpr int WANDER_RANGE = 100;
  static constexpr int WANDER_DRAWS = 20;
  // The walking limit and the camera's scene width past the current monster's home.
  static constexpr int LIMIT_PAST = 200;
  static constexpr int VIEW_PAST = 230;
  static constexpr int MIN_VIEW_W = 1000;
  // After a lost fight the player stands this far left of the monster's home.
  static constexpr int LOSS_BACK = 320;
  // The go arrow stops once the player is this far right of where it appeared.
  static constexpr int GO_PAST = 100;
  static constexpr std::int64_t GO_CHECK_MS = 500;
  static constexpr int NAME_Y = 30;
  static constexpr std::int64_t FADE_STEP_MS = 50;
  static constexpr std::int64_t FADE_IN_MS = 1000;
  // The mission panel's distance from the stage's right edge.
  static constexpr int PANEL_RIGHT = 215;

  MissionMap();
  ~MissionMap() override;

  // --- IMissionMap
  void onWar(std::function<void()> callback) override { _onWar = std::move(callback); }
  void onCancel(std::function<void()> callback) override;
  void addMonsters(const std::vector<std::shared_ptr<scene::MonsterInfo>>& list) override;
  void warStart() override;
  void warClose(bool win) override;
  void gotoNearMonster() override;
  void showProgressUI() override;
  void hideProgressUI() override;

  void initMapinfo(const scene::MapInfo& info) override;
  void backMovie(scene::IMapMovie* movie) override;
  void reposition() override;
  void clear() override;

  // Where wanders and talks draw from: a number in [0, 1) per call.
  std::function<double()> random;

  const std::shared_ptr<scene::MapMonsterAvatar>& nearMonster() const { return _nearMonster; }
  const std::vector<std::shared_ptr<scene::MapMonsterAvatar>>& fightOrder() const {
    return _monsters;
  }
  const MissionMapMSG& progressUI() const { return _progressUI; }
  int maxX() const { return _maxX; }
  // Whether the go arrow has been told to stop.
  bool goStopped() const { return _goStop; }

 protected:
  void updateFrame(int elapsed, int tick, bool walkEnd) override;
  void mapClickHandler(platform::MouseEvent& event) override;

 private:
  bool inReach(const scene::AvatarBase& monster) const;
  // A press that another figure's see-through box took over an object placed in the scene (the
  // reward chest) is handed to that object, as one on its pixels would be; true when the object
  // kept it.
  bool passToPlaced(const platform::MouseEvent& event);
  void monsterChase();
  void monsterRandomMove();
  void monsterRandomSay();
  void updateWarMouse();
  void updateMaxMove();
  void showGoGoGo();
  void hideGoGoGo();
  void removeGoGoGo();
  void goGoGoLastFrame();
  void sendHome();
  void fadeStep(std::int64_t start);

  MissionMapMSG _progressUI;
  std::vector<std::shared_ptr<scene::MapMonsterAvatar>> _monsters;
  std::shared_ptr<scene::MapMonsterAvatar> _nearMonster;
  std::function<void()> _onWar;
  platform::Rectangle _moveRect{0, 0, CHASE_W, CHASE_H};
  std::int64_t _sayTime = 0;
  int _gogogoMaxX = 0;
  bool _goStop = false;
  platform::ListenerScope _goCheckId;
  platform::ListenerScope _fadeId;
};

}  // namespace mission
