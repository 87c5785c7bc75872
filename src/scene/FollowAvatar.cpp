/*
 * Walks a follower in legs. gensuiMoveTo picks the end, speed and duration of a leg, and pass
 * spends that time: first a wait, if one is set, then the steps. When aim and leader do not lie on
 * the same side of the figure on both axes, the leg goes to the leader and the aim stays in
 * moveList, from which pass plans the next leg. init has to come first, since the strips are
 * loaded by pSign.
 */
#include "scene/FollowAvatar.h"

#include <cmath>
#include <random>

#include "core/utils/HtmlFormat.h"
#include "platform/text/HtmlEscape.h"
#include "scene/MapStatic.h"

namespace scene {

namespace {

// A random whole number of milliseconds below 100.
int randomBelow100() {
  thread_local std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, 99)(random);
}

}  // namespace

void FollowAvatar::init(const std::string& name, const std::string& sign) {
  pSign = sign;
  pName = name;
  // A recycled body keeps the idle loop of its former owner; 0 turns it off.
  body->setLoopFrame(0);
  body->setOName(core::HtmlFormat::format(platform::escapeHtml(name + "的伙伴"), 13, 0xEEEEEE,
                                          false, false, "center"));
}

void FollowAvatar::gensuiMoveTo(int aimX, int aimY, int leaderX, int leaderY) {
  const double px = x(), py = y();
  const bool sameX = (aimX > px && leaderX > px) || (aimX < px && leaderX < px);
  const bool sameY = (aimY > py && leaderY > py) || (aimY < py && leaderY < py);
  waitTime = 0;
  moveList.reset();
  int endX = aimX, endY = aimY;
  if (!(sameX && sameY)) {
    moveList = Aim{aimX, aimY};
    endX = leaderX;
    endY = leaderY;
  }
  const int dx = static_cast<int>(endX - px), dy = static_cast<int>(endY - py);
  const int distance = static_cast<int>(std::sqrt(double(dx) * dx + double(dy) * dy));
  if (dx > 0) setDirection(1);
  if (dx < 0) setDirection(-1);
  const int time = static_cast<int>(distance * MS_PER_PIXEL);
  // A distance of 117 pixels gives 397 ms and is not walked; 118 gives 401 ms and is.
  if (time < MIN_LEG_MS) {
    leftTime = -1;
    updateBodyUrl(MapStatic::STAND);
    if (moveList) waitTime = time / 2;
    return;
  }
  _addX = double(dx) / time;
  _addY = double(dy) / time;
  // Ending 200 to 299 ms early halts the figure some 59 to 88 pixels short. As the full leg takes
  // at least 400 ms, leftTime stays above 100.
  leftTime = time - (200 + randomBelow100());
  toX = px + _addX * leftTime;
  toY = py + _addY * leftTime;
  fromX = px;
  fromY = py;
  const double lx = leaderX - px, ly = leaderY - py;
  // Within about 54 pixels of the leader the leg is planned, but pass takes no step until the wait
  // has run out.
  if (lx * lx + ly * ly < CLOSE_SQUARED) waitTime = CLOSE_WAIT_MS;
  updateBodyUrl(MapStatic::RUN);
}

void FollowAvatar::pass(int ms) {
  body->pass(ms);
  if (waitTime > 0) {
    waitTime -= ms;
    if (waitTime <= 0 && moveList) {
      const Aim aim = *moveList;
      gensuiMoveTo(aim.x, aim.y, aim.x, aim.y);
    }
    return;
  }
  if (leftTime < 0) return;
  MapStatic::upZ() = true;
  if (ms > leftTime) {
    placeOnTarget();
    leftTime = -1;
    if (moveList) {
      const Aim aim = *moveList;
      gensuiMoveTo(aim.x, aim.y, aim.x, aim.y);
    } else {
      updateBodyUrl(MapStatic::STAND);
    }
    return;
  }
  stepBy(ms);
}

// A y of 105 gives 100 << 8 = 25600, into which _dOff is or-ed.
int FollowAvatar::d() const { return (static_cast<int>(y() - 5) << 8) | _dOff; }

}  // namespace scene
