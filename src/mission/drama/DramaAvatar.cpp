/*
 * Plays one actor of a drama from timed steps. The steps have to come first, since moves and
 * actions also note the strips they will show; startLoad then asks the frame cache for those
 * strips, and loadNext waits for them one after another before it reports completion. From then on
 * updateTimeLine starts what is due on the drama clock and hands the elapsed time to pass, which
 * advances the animation and the current walk.
 */
#include "mission/drama/DramaAvatar.h"

#include <algorithm>
#include <cmath>

#include "core/utils/HtmlFormat.h"
#include "mission/MapLang.h"
#include "mission/drama/DramaMap.h"
#include "mission/drama/DramaSteps.h"
#include "platform/core/Event.h"
#include "platform/core/WhileAlive.h"
#include "platform/text/HtmlEscape.h"
#include "scene/FramePool.h"
#include "scene/MapStatic.h"

namespace mission {

namespace {

// The frame cache keys the run strip under its own name.
std::string stripOf(const std::string& action) {
  return action == DramaAvatar::WAR ? scene::MapStatic::RUN : action;
}

}  // namespace

// Colour and facing follow the actor's kind, but only the actor named "user" takes the player's
// own name and sign. An end time of 0 is stored as NEVER.
DramaAvatar::DramaAvatar(const Actor& actor, const User& user)
    : ts(actor.t1),
      te(actor.t2 == 0 ? drama::NEVER : actor.t2),
      color(actor.player ? PLAYER_COLOR : MONSTER_COLOR),
      isUser(actor.name == USER) {
  setMouseEnabled(false);
  setMouseChildren(false);
  body->setLoopFrame(0);
  pSign = isUser ? user.sign : actor.sign;
  pName = isUser ? user.name : actor.name;
  setDirection(actor.player ? 1 : -1);
  body->setOName(core::HtmlFormat::format(platform::escapeHtml(pName), NAME_SIZE,
                                          drama::colourOf(color)));
  move(int(DramaMap::sceneX(actor.x)), int(DramaMap::sceneY(actor.y)));
  want(scene::MapStatic::STAND);
}

DramaAvatar::~DramaAvatar() = default;

void DramaAvatar::want(const std::string& strip) {
  if (std::find(m_strips.begin(), m_strips.end(), strip) == m_strips.end())
    m_strips.push_back(strip);
}

void DramaAvatar::adddoXML(const Step& step) {
  if (step.type == MOVE) {
    m_walks.push_back({step.t1, DramaMap::sceneX(step.x), DramaMap::sceneY(step.y), step.speed});
    drama::byTime(m_walks);
    want(scene::MapStatic::RUN);
  } else if (step.type == DIR) {
    m_turns.push_back({step.t1, step.value == "1" ? 1 : -1});
    drama::byTime(m_turns);
  } else if (step.type == ACTION) {
    // A "war" action is noted under that name although pool maps it to the run strip, so a walk
    // and a "war" action give two entries for one pool.
    m_actions.push_back({step.t1, step.loop, step.value});
    drama::byTime(m_actions);
    want(step.value);
  }
}

void DramaAvatar::startLoad(std::function<void()> onComplete,
                            std::function<void(const std::string&)> onProgress) {
  if (onProgress) onProgress(MapLang::Plot() + "(" + pName + ")");
  m_onComplete = std::move(onComplete);
  m_pending = m_strips;
  for (const std::string& strip : m_pending) pool(strip);
  loadNext();
}

std::shared_ptr<scene::FramePool> DramaAvatar::pool(const std::string& strip) const {
  return scene::FramePool::getInstance(stripOf(strip), pSign, isUser);
}

// Each strip is asked of the cache again: a scene switch drops the per-scene pools, and one
// dropped while loading completes without its cells, so its strip is loaded anew.
void DramaAvatar::loadNext() {
  m_waiting.clear();
  while (!m_pending.empty()) {
    const auto waited = pool(m_pending.front());
    if (!waited->loadComplete) {
      m_waiting.listen(*waited, waited->url,
                       platform::whileAlive(this, [](DramaAvatar& self, platform::Event&) {
                         self.loadNext();
                       }));
      return;
    }
    m_pending.erase(m_pending.begin());
  }
  show(scene::MapStatic::STAND);
  loadComplete = true;
  if (m_onComplete) m_onComplete();
}

void DramaAvatar::show(const std::string& strip) { updateBodyUrl(stripOf(strip), isUser); }

void DramaAvatar::updateTimeLine(int clock, int elapsed) {
  for (const Walk& walk : drama::takeDue(m_walks, clock)) {
    if (walk.speed == 0) {
      move(int(walk.x), int(walk.y));
      continue;
    }
    moveTo(walk.x, walk.y, walk.speed);
    // The walk is summed in these fractions while the figure stands on whole pixels: at 0.05 per
    // millisecond and 16 ms a tick, 100 becomes 100.8, then 101.6, shown as 100 and 101. Adding to
    // the truncated position would stay at 100.
    m_exactX = x();
    m_exactY = y();
    show(scene::MapStatic::RUN);
  }
  for (const Turn& turn : drama::takeDue(m_turns, clock)) setDirection(turn.direction);
  // Actions come after walks, so one due on the same tick replaces the run strip.
  for (const Act& act : drama::takeDue(m_actions, clock)) {
    loop = act.loop;
    show(act.action);
  }
  pass(elapsed);
}

void DramaAvatar::pass(int elapsed) {
  // Loop 0 repeats without end; with loop 2 the body advances while its round count is 0 or 1.
  // After that an attack goes back to standing, and another action stays on the frame it reached.
  if (loop == 0 || body->loop() < loop) {
    body->pass(elapsed);
  } else if (action == ATTACK) {
    loop = 0;
    show(scene::MapStatic::STAND);
    body->pass(elapsed);
  }
  if (leftTime < 0) return;
  scene::MapStatic::upZ() = true;
  // The last step lands on the target instead of passing it; -1 marks that no walk is running.
  if (leftTime <= elapsed) {
    leftTime = -1;
    placeOnTarget();
    show(scene::MapStatic::STAND);
    return;
  }
  leftTime -= elapsed;
  m_exactX += _addX * elapsed;
  m_exactY += _addY * elapsed;
  setX(std::trunc(m_exactX));
  setY(std::trunc(m_exactY));
}

bool DramaAvatar::inMove() const { return stage() != nullptr && leftTime > 0; }

void DramaAvatar::dispose() {
  AvatarBase::dispose();
  if (!isUser) body->dispose(false);
  if (_paopao) {
    _paopao->clear();
    _paopao.reset();
  }
  m_waiting.clear();
  pSign.clear();
  pName.clear();
}

}  // namespace mission
