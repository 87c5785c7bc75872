#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace scene {
struct MonsterInfo;
}

namespace mission {

// What the mission scene view asks of the mission scene, on top of the scene engine's scene.
class IMissionMap {
 public:
  virtual ~IMissionMap() = default;

  // Called on contact with the current monster, or a tap on a monster within reach.
  virtual void onWar(std::function<void()> callback) = 0;
  // Called by the mission panel's leave button.
  virtual void onCancel(std::function<void()> callback) = 0;
  // The monsters in fight order; the first is the current one.
  virtual void addMonsters(const std::vector<std::shared_ptr<scene::MonsterInfo>>& list) = 0;
  // Stops the player and pauses the scene until warClose.
  virtual void warStart() = 0;
  // A win moves on to the next monster; a loss sends the monster home and the player back.
  virtual void warClose(bool win) = 0;
  // Walks the player to the current monster's home point; nothing when none is left.
  virtual void gotoNearMonster() = 0;
  // The mission panel above every window.
  virtual void showProgressUI() = 0;
  // The mission panel back on the scene's top layer, under full-screen covers.
  virtual void hideProgressUI() = 0;
};

}  // namespace mission
