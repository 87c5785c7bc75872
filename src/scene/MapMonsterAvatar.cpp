/*
 * Drives a monster figure between standing and running. moveTo fixes the target and speed, the
 * base class works out the time and step, and pass then advances the position until the time is
 * used up.
 */
#include "scene/MapMonsterAvatar.h"

#include "scene/MapStatic.h"

namespace scene {

MapMonsterAvatar::MapMonsterAvatar() = default;
MapMonsterAvatar::~MapMonsterAvatar() = default;

void MapMonsterAvatar::init(std::shared_ptr<MonsterInfo> record) {
  info = std::move(record);
  pName = info->name;
  pSign = info->sign;
  id = info->id;
  body->setLoopFrame(0);
  updateBodyUrl(MapStatic::STAND, false);
  if (info->position == 0) {
    info->position = -1;
    setDirection(-1);
  } else {
    setDirection(-info->position);
  }
  body->setOName(info->nameHtml());
  setX(info->x);
  setY(info->y);
  toX = fromX = info->x;
  toY = fromY = info->y;
}

void MapMonsterAvatar::move(int x, int y) {
  FrameAvatar::move(x, y);
  updateBodyUrl(MapStatic::STAND, false);
}

void MapMonsterAvatar::moveTo(double x, double y, int speed) {
  if (speed != 0) this->speed = speed;
  FrameAvatar::moveTo(x, y, this->speed);
  updateBodyUrl(leftTime > 0 ? MapStatic::RUN : MapStatic::STAND, false);
}

void MapMonsterAvatar::pass(int ms) {
  body->pass(ms);
  if (leftTime <= 0) return;
  leftTime -= ms;
  // The last step snaps to the target, so a long frame cannot overshoot it.
  if (leftTime <= 0) {
    placeOnTarget();
    updateBodyUrl(MapStatic::STAND, false);
  } else {
    setX(fromX + _addX * ms);
    setY(fromY + _addY * ms);
    // The start point moves along, since the next step adds just its own ms: at 0.2 pixels per ms,
    // 50 ms adds 10.
    fromX = x();
    fromY = y();
  }
  MapStatic::upZ() = true;
}

}  // namespace scene
