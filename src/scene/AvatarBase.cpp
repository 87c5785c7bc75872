/*
 * Moves scene objects in straight lines by elapsed time. startMove() turns distance and speed into
 * milliseconds and a step per millisecond, and pass() uses them up until placeOnTarget() lands
 * exactly. A negative leftTime means standing. Creation, move() and pass() raise the shared
 * MapStatic::upZ(); the protected helpers leave that to their callers.
 */
#include "scene/AvatarBase.h"

#include <cmath>
#include <limits>

#include "core/RunContext.h"
#include "scene/MapStatic.h"

namespace scene {

namespace {

struct State {
  int dOffIdx = 0;
};

}  // namespace

int& AvatarBase::dOffIdx() { return core::RunContext::current().get<State>().dOffIdx; }

AvatarBase::AvatarBase() {
  MapStatic::upZ() = true;
  setTabEnabled(false);
  setTabChildren(false);
  // Wraps from 255 to 0, so the tie-break fits the low eight bits of d().
  _dOff = (dOffIdx() + 1) & 255;
  dOffIdx() = _dOff;
}

AvatarBase::~AvatarBase() = default;

void AvatarBase::dispose() { removeChildren(); }

// With y at 10.9 and _dOff 3 the key is 10 * 256 + 3 = 2563.
int AvatarBase::d() const { return (static_cast<int>(y()) << 8) | _dOff; }

void AvatarBase::move(int x, int y) {
  setX(x);
  setY(y);
  toX = fromX = x;
  toY = fromY = y;
  MapStatic::upZ() = true;
  leftTime = -1;
}

bool AvatarBase::startMove(double x, double y, int speed) {
  toX = x;
  toY = y;
  fromX = this->x();
  fromY = this->y();
  const double dx = x - this->x(), dy = y - this->y();
  const double distance = std::sqrt(dx * dx + dy * dy);
  if (distance < 1) {
    leftTime = -1;
    placeOnTarget();
    return false;
  }
  // A speed of 0 gives no time: the object arrives at its next tick.
  const double time = speed == 0 ? 0 : std::trunc(1000 * distance / speed);
  // 50 pixels at speed 200 take 250 ms.
  leftTime = static_cast<int>(
      std::clamp<double>(time, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  _addX = leftTime != 0 ? dx / leftTime : 0;
  _addY = leftTime != 0 ? dy / leftTime : 0;
  return true;
}

void AvatarBase::placeOnTarget() {
  setX(toX);
  setY(toY);
  fromX = toX;
  fromY = toY;
  _addX = _addY = 0;
}

// Unlike pass(), neither truncates nor notices arrival.
void AvatarBase::stepBy(int ms) {
  leftTime -= ms;
  setX(fromX + _addX * ms);
  setY(fromY + _addY * ms);
  fromX = x();
  fromY = y();
}

void AvatarBase::moveTo(double x, double y, int speed) { startMove(x, y, speed); }

void AvatarBase::pass(int ms) {
  if (leftTime < 0) return;
  if (ms >= leftTime) {
    placeOnTarget();
    leftTime = -1;
  } else {
    leftTime -= ms;
    // 3.2 pixels become 3; the final placement makes up the lost fractions.
    const double nx = std::trunc(fromX + _addX * ms), ny = std::trunc(fromY + _addY * ms);
    setX(nx);
    setY(ny);
    fromX = nx;
    fromY = ny;
  }
  MapStatic::upZ() = true;
}

bool AvatarBase::hitPlayer(int x, int y, int r2) const {
  const double dx = std::trunc(x - this->x()), dy = std::trunc(y - this->y());
  return dx * dx + dy * dy < r2;
}

}  // namespace scene
