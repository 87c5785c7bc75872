#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace scene {

// Every object on a scene's avatar layer: an identifier, a position in scene pixels, a
// straight timed move advanced by the scene clock, a depth key and a hit test.
class AvatarBase : public platform::Sprite {
 public:
  AvatarBase();
  ~AvatarBase() override;

  // The creation counter shared by all scene objects.
  static int& dOffIdx();

  // Removes every child.
  virtual void dispose();
  // (whole pixels of y << 8) | tie-break: larger keys are drawn in front.
  virtual int d() const;
  // Places the object at once and stops its move.
  virtual void move(int x, int y);
  // A straight move toward (x, y) at speed pixels per second.
  virtual void moveTo(double x, double y, int speed = 0);
  virtual void pass(int ms);
  // Whether the point lies within the squared radius r2 (strictly).
  bool hitPlayer(int x, int y, int r2) const;

  std::string id = "ffffffffffffffff";
  // Milliseconds left of the current move; -1 standing.
  int leftTime = 0;
  // Step of the current move in pixels per millisecond.
  double _addX = 0, _addY = 0;
  double toX = 0, toY = 0;
  double fromX = 0, fromY = 0;
  int _dOff = 0;

 protected:
  // Target and step of a move from the current position; false when it arrives at once.
  bool startMove(double x, double y, int speed);
  void placeOnTarget();
  // One step of the current move by ms, in whole or part pixels as the step gives.
  void stepBy(int ms);
};

}  // namespace scene
