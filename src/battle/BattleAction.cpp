// One action on the stage: the actor's preparation, motion, strike and return, the targets'
// reactions, the numbers, the shake and the fading of the dead.
#include <algorithm>
#include <cmath>

#include "battle/BigHPDown.h"
#include "battle/Battle.h"
#include "battle/HPDown.h"
#include "battle/IBattleOwner.h"
#include "battle/WarResources.h"
#include "battle/WarType.h"
#include "battle/role/Role.h"
#include "character/RoleStunt.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/display/BlurFilter.h"
#include "shell/tip/ITip.h"

namespace battle {

namespace {

// Attack kinds of a battle action.
enum AttackKind {
  SHORT_NORMAL_ATTACK = 0,
  LONG_NORMAL_ATTACK = 1,
  SHORT_BACK_ATTACK = 2,
  LONG_BACK_ATTACK = 3,
  SKILL_ATTACK = 4,
  NO_ATTACK = 5,
  SHORT_CONTI_ATTACK = 6,
  LONG_CONTI_ATTACK = 7,
};

// The continued kinds answer false here, so callers convert through played() first: kind 6 becomes
// 0 and counts as short, while a raw 6 would not.
bool isShort(int kind) { return kind == SHORT_NORMAL_ATTACK || kind == SHORT_BACK_ATTACK; }

// The continued kinds play as their plain ones, so that no action waits for a motion that
// never starts.
int played(int kind) {
  if (kind == SHORT_CONTI_ATTACK) return SHORT_NORMAL_ATTACK;
  if (kind == LONG_CONTI_ATTACK) return LONG_NORMAL_ATTACK;
  return kind;
}

// The offset is (position - 2) × 17, so positions 1, 2 and 3 sit at -17, 0 and +17 px around the
// blood bar's height.
constexpr int kNumberSpacing = 17;       // px between the numbers of a burst
constexpr std::int64_t kBurstStep = 150;  // ms between the numbers of a burst
constexpr double kBigShare = 0.2;        // of the maximum: a big number
// Pixels per frame; the reach of 36 is a multiple of the step, so the offset returns to exactly 0,
// which dodgeToMove tests for.
constexpr double kDodgeStep = 6;
constexpr double kDodgeReach = 36;
constexpr double kFadeStep = 0.1;
// The jump's curve is sampled at t = 0, 0.8 and 1.
constexpr double kJumpStep = 0.8;

// A key of its own for one per-frame process.
FrameScheduler::Key ownKey() { return std::shared_ptr<const void>(std::make_shared<int>(0)); }

// Quadratic curve: t = 0 gives p0, t = 1 gives p2, and p1 pulls the path without being touched. At
// t = 0.8 the weights are 0.04, 0.32 and 0.64.
platform::Point bezier(const platform::Point& p0, const platform::Point& p1,
                       const platform::Point& p2, double t) {
  const double u = 1 - t;
  return {u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x,
          u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y};
}

}  // namespace

// Leads on to findTargets by one of two ways: directly when the action costs the actor no health,
// or from the end of the actor's hurt motion when it does.
void Battle::masterBeforeAttack() {
  const RolePtr actor = m_master;
  renderBuffs(actor, m_action.beStunt);
  // An empty sign and "-1" both mean that the skill has no effect to play beforehand.
  if (const auto before = character::RoleStunt::getSkillBeforeBySign(m_action.stunt);
      before && !before->empty() && *before != "-1")
    playStondalone(*before, actor, false, MASTER, direction(*actor));
  if (m_action.selfHurt <= 0) {
    findTargets();
    return;
  }
  if (m_warData) {
    auto& records = m_masterIsAttacker ? m_warData->attackerSoldiers : m_warData->defenderSoldiers;
    if (const auto it = records.find(actor->id); it != records.end())
      it->second.health = m_action.leftHealth;
  }
  hpDown(actor, m_action.selfHurt, 1, false);
  // The hurt motion may end after the walk has moved on. The serial taken here lets the late
  // callback see that, so it doesn't pick targets for another action.
  const auto serial = m_actionSerial;
  actor->setEndFrameAction(guard([actor, serial](Battle& self) {
    actor->setEndFrameAction(nullptr);
    if (serial != self.m_actionSerial) return;
    actor->standby();
    if (actor->leftHealth <= 0) self.dieToHide(actor);
    self.findTargets();
  }));
  actor->attacked(nullptr);
}

// Fills m_slaves and m_slaveRecords in step: index i in one belongs to index i in the other, and
// strike relies on it. It also lowers m_delayLimit for entries that will not send a report of
// their own.
void Battle::findTargets() {
  const Units& own = side(m_masterIsAttacker);
  const bool onOwnSide =
      std::any_of(m_action.slaveSignList.begin(), m_action.slaveSignList.end(),
                  [&own](const WarValues::Target& target) { return own.count(target.id) > 0; });
  // One target found on the actor's own side is enough to have the whole list looked up there;
  // otherwise the other side's table is used.
  const Units& units = side(onOwnSide ? m_masterIsAttacker : !m_masterIsAttacker);
  m_slaves.clear();
  m_slaveRecords.clear();
  for (const WarValues::Target& target : m_action.slaveSignList) {
    const auto found = units.find(target.id);
    // A target that names no unit, or one that has died, takes no part: it is not waited for.
    if (found == units.end() || found->second->hasDie) {
      --m_delayLimit;
      continue;
    }
    // A unit has one stop handler, so it reports once: a unit named again takes part once,
    // with all its hits and its last health, and the actor among its targets reports only
    // through its own end.
    const auto known = std::find(m_slaves.begin(), m_slaves.end(), found->second);
    // One entry lowers the limit at most once, even when it is both a repeat and the actor. With
    // living targets a, a, b the limit drops by 1 and m_slaves becomes a, b.
    if (known != m_slaves.end() || found->second == m_master) --m_delayLimit;
    if (known == m_slaves.end()) {
      m_slaves.push_back(found->second);
      m_slaveRecords.push_back(target);
      continue;
    }
    // Hits add up while buffs and health are replaced: two hits leaving 80 followed by one hit
    // leaving 50 become three hits leaving 50.
    WarValues::Target& merged = m_slaveRecords[static_cast<std::size_t>(known - m_slaves.begin())];
    merged.continuousList.insert(merged.continuousList.end(), target.continuousList.begin(),
                                 target.continuousList.end());
    merged.beStunt = target.beStunt;
    merged.leftHp = target.leftHp;
  }
  continuousAttackArr.clear();
  continuousAttackArr.push_back(guard([](Battle& self) { self.strike(); }));
  const RolePtr actor = m_master;
  // The actor's own damage has killed it, so no strike will come. The targets still take over the
  // health, tip and buffs from the report, so that the stage agrees with it before the action ends
  // early.
  if (actor->leftHealth <= 0) {
    for (std::size_t i = 0; i < m_slaves.size(); ++i) {
      m_slaves[i]->leftHealth = m_slaveRecords[i].leftHp;
      updateRoleTip(m_slaves[i]);
      slaveBeAttacked(m_slaves[i], m_slaveRecords[i].beStunt);
    }
    actor->setStopFrame(-1);
    actor->setStopHandler(nullptr);
    continuousAttackArr.clear();
    endEarly();
    return;
  }
  // The handler is tied to this action's serial, so a stop arriving later cannot end another
  // action. It has to be set before masterAttack, which takes it away again when there is nothing
  // to play.
  actor->setStopHandler([end = guard([serial = m_actionSerial](Battle& self) {
                           if (serial == self.m_actionSerial) self.masterAttackStop();
                         })](const std::string&) { end(); });
  masterAttack();
}

// Picks the motion for the attack kind and hands it the runner, through which the queued strike is
// reached. Where no hit frame can come, the queue is emptied and the action ends early instead of
// waiting.
void Battle::masterAttack() {
  if (m_stoped || !m_owner || m_owner->clearing()) return;
  const RolePtr actor = m_master;
  const int kind = played(m_action.attackType);
  if (kind == SHORT_BACK_ATTACK || kind == LONG_BACK_ATTACK) backAttackEffect(*actor);
  if (m_action.continuous > 1) contiAttackEffect(*actor, m_action.continuous);
  // Clears the sign left by an earlier skill, so a plain attack does not carry it; the skill
  // branch sets it anew.
  actor->originStunt = "";
  const Callback runner = guard([](Battle& self) { self.continuousAttack(); });
  const auto noAttack = [this, &actor] {
    actor->setStopFrame(-1);
    actor->setStopHandler(nullptr);
    continuousAttackArr.clear();
    endEarly();
  };
  if (kind == NO_ATTACK) {
    noAttack();
    return;
  }
  if (kind == SKILL_ATTACK) {
    addStuntTextEffect(actor, m_action.stuntName);
    actor->originStunt = m_action.stunt;
    // A unit without skill frames goes on at once; one whose skill never shows its hit frame
    // would never go on.
    if (actor->format(Role::SKILL) && !actor->showsHitFrame(Role::SKILL)) {
      noAttack();
      return;
    }
    // The callback runs later, so it holds its own copy of the list, independent of what m_slaves
    // contains by then.
    const auto targets = m_slaves;
    actor->skill(guard([actor, targets, runner](Battle& self) {
      self.playStuntMC(self.m_action.stunt, self.m_action.stuntType, actor, targets, runner);
    }));
    return;
  }
  // An actor whose attack never shows its hit frame would never strike.
  if (!actor->showsHitFrame(Role::ATTACK)) {
    noAttack();
    return;
  }
  // The first target alone decides where the actor lands; the others are struck from there.
  // Without targets a short attack plays on the actor's own station.
  if (isShort(kind) && !m_slaves.empty()) {
    actor->stopAtFrame(1);
    jumpToAttack(actor, m_slaves.front(), [actor, runner] { actor->attack(runner); });
    return;
  }
  actor->attack(runner);
}

void Battle::strike() {
  if (m_stoped || !m_owner || m_owner->clearing()) return;
  if (m_master->leftHealth <= 0) {
    continuousAttackArr.clear();
    endEarly();
    return;
  }
  // Copies, because slaveAttack can report at once for a hit without damage, and the loop must not
  // depend on members that such a report may lead to changing.
  const auto targets = m_slaves;
  const auto records = m_slaveRecords;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // Must come before slaveAttack: the blood bar and the death check both read leftHealth, not
    // the size of the hit.
    targets[i]->leftHealth = records[i].leftHp;
    updateRoleTip(targets[i]);
    slaveAttack(targets[i], records[i]);
  }
}

// The first hit decides the reaction: hit with damage, hit without damage, or dodge. Later hits
// only add numbers in roleHurt. An empty list counts as neither hit nor dodge.
void Battle::slaveAttack(const RolePtr& target, const WarValues::Target& record) {
  if (m_stoped || !m_owner || m_owner->clearing()) return;
  const WarValues::Hit first = record.continuousList.empty() ? WarValues::Hit{}
                                                              : record.continuousList.front();
  const bool hit = !record.continuousList.empty() && first.hit == 1;
  const bool dodged = !record.continuousList.empty() && first.hit == 0;
  // The actor struck by its own action keeps its own stop handler and reports through it.
  const bool reports = target != m_master;
  // No hurt motion plays here, so there is no stop to wait for and the target reports straight
  // away.
  if (hit && first.hurt == 0) {
    slaveBeAttacked(target, record.beStunt);
    if (reports) doNextDelay(m_actionSerial);
    return;
  }
  if (reports) {
    target->setStopFrame(1);
    // Set before the reaction starts, with a report bound to the running action. A dead target
    // begins to fade here and reports at once, so the walk does not wait for the fade.
    target->setStopHandler([end = guard([target, report = done()](Battle& self) {
                              target->setStopFrame(0);
                              target->setStopHandler(nullptr);
                              target->standby();
                              if (target->leftHealth <= 0) self.dieToHide(target);
                              report();
                            })](const std::string&) { end(); });
  }
  if (first.block != 0) {
    target->defense(nullptr);
    defenseEffect(*target);
  }
  if (hit) {
    target->attacked(nullptr);
    roleHurt(target, record);
  } else if (dodged) {
    dodge(target);
  }
  slaveBeAttacked(target, record.beStunt);
}

// The actor's share of the action ends here, but its report is held back until it stands on its
// station again.
void Battle::masterAttackStop() {
  const RolePtr actor = m_master;
  actor->setStopFrame(0);
  actor->setStopHandler(nullptr);
  actor->standby();
  const Callback finish = guard([actor, report = done()](Battle& self) {
    self.removeStuntTextEffect(actor);
    report();
  });
  // jumpToAttack fills m_trackList and jumpBack empties it, so an empty list means the actor has
  // not leapt and has no way back to replay.
  if (isShort(played(m_action.attackType)) && !m_trackList.empty())
    jumpBack(actor, finish);
  else
    finish();
}

// Spreads the hits into a burst. Damages 30, 0, 20, 10 show 30 at once, 20 after 150 ms and 10
// after 300 ms, at positions 1, 2 and 3; the zero takes neither a place nor time.
void Battle::roleHurt(const RolePtr& target, const WarValues::Target& record) {
  int position = 1;
  std::int64_t later = 0;
  for (const WarValues::Hit& entry : record.continuousList) {
    if (entry.hurt == 0) continue;
    const bool critical = entry.critical == 1;
    if (position == 1) {
      hpDown(target, entry.hurt, 1, critical);
    } else {
      later += kBurstStep;
      // The damage is captured by value, since `record` is a reference that need not outlive this
      // call.
      m_loop.setTimeout(guard([target, value = entry.hurt, position, critical](Battle& self) {
                          self.hpDown(target, value, position, critical);
                        }),
                        later);
    }
    ++position;
  }
}

void Battle::hpDown(const RolePtr& unit, int value, int position, bool critical) {
  if (!stage()) return;
  if (critical) {
    quakeScreenVH();
    this->critical(*unit);
  }
  // The bar goes to the unit's final health with the first number of a burst; `value` affects just
  // the number shown.
  unit->updateBlood(unit->leftHealth);
  // With a maximum of 1000, 200 is big and 199 is not. The test for a positive value keeps a zero
  // from counting as big when the maximum is 0.
  const bool big = value >= kBigShare * unit->totalBlood() && value > 0;
  std::unique_ptr<HPNumber> number;
  if (big)
    number = std::make_unique<BigHPDown>();
  else
    number = std::make_unique<HPDown>();
  // The number object ends with this call while its sprite plays on. The finish listener is
  // attached before show, so the end of the animation cannot be missed.
  const platform::SpritePtr content = number->content();
  if (!content) return;
  addEffect(content);
  removeOnFinish(content);
  const platform::Point bar = unit->bloodTroughPosition();
  content->setX(unit->x() + (big ? -60 : bar.x) * m_myScaleX);
  content->setY(unit->y() + bar.y + (position - 2) * kNumberSpacing + (big ? 10 : 0));
  number->show(value);
}

void Battle::dieToHide(const RolePtr& unit) {
  // Set at once rather than after the fade, so findTargets already passes over a unit that is
  // still fading.
  unit->hasDie = true;
  if (m_owner && m_owner->tip() && unit->hotArea()) m_owner->tip()->removeTarget(unit->hotArea());
  unit->removeAllStunt();
  const FrameScheduler::Key key = ownKey();
  auto fade = std::make_shared<double>(1);
  m_owner->addFrameProcess(key, guard([unit, key, fade](Battle& self) {
                             // The clean-up waits for the frame after the alpha has run out, about
                             // ten steps of 0.1 from 1. The process then removes itself by its
                             // key.
                             if (*fade <= 0) {
                               unit->hideAddon();
                               unit->stop();
                               unit->clear();
                               self.m_owner->removeFrameProcess(key);
                               self.removeStuntTextEffect(unit);
                               return;
                             }
                             *fade -= kFadeStep;
                             unit->setAlpha(*fade);
                           }));
}

// Gives the cell beside the target on the actor's side, kept within the grid. For a target in
// column 5, row 1, an attacker lands on "41" and a defender on "61"; in column 0 an attacker lands
// on the target's own cell.
platform::Point Battle::landingPoint(const Role& target, bool attacker) const {
  const auto cell = GridsMap().find(target.station);
  if (cell == GridsMap().end()) return {target.x(), target.y()};
  const int column = attacker ? std::max(cell->second[0] - 1, 0)
                              : std::min(cell->second[0] + 1, COLUMNS - 1);
  const auto point = m_stations.find(std::to_string(column) + std::to_string(cell->second[1]));
  return point == m_stations.end() ? platform::Point{} : point->second;
}

void Battle::jumpToAttack(const RolePtr& actor, const RolePtr& target, Callback landed) {
  const platform::Point p0 = stationPoint(actor->station);
  const platform::Point p2 = landingPoint(*target, actor->isAttacker());
  // The control point lies halfway across at height 0, which bends the path upwards. From (100,
  // 300) to (500, 300) the middle sample is (420, 204).
  const platform::Point p1{(p0.x + p2.x) / 2, 0};
  m_trackList.clear();
  const FrameScheduler::Key key = ownKey();
  auto frame = std::make_shared<int>(0);
  auto t = std::make_shared<double>(0);
  m_owner->addFrameProcess(key, guard([=](Battle& self) {
    ++*frame;
    if (*frame <= 3) {
      const platform::Point at = bezier(p0, p1, p2, *t);
      // Inserting at the front leaves the list as landing point, middle, start, the order in which
      // jumpBack walks it.
      self.m_trackList.insert(self.m_trackList.begin(), at);
      *t = std::min(*t + kJumpStep, 1.0);
      actor->setX(at.x);
      actor->setY(at.y);
    }
    if (*frame == 1) {
      self.blurRole(*actor, true);
      actor->hideShadow();
      actor->hideBloodTrough();
      actor->hideRoleJob();
      actor->hideBuff();
    } else if (*frame == 2) {
      // From the second frame the actor flies on the effect layer, above the units of both sides;
      // the fourth frame puts it among the target's layer.
      self.addEffect(actor, false);
    } else if (*frame == 4) {
      // The target's own layer: an action may strike the actor's own side.
      const platform::SpritePtr& layer = self.unitLayer(target->isAttacker());
      if (!target->parent()) layer->addChild(target);
      // The actor striking itself is on the effect layer and goes on top of its own.
      const int index =
          target->parent() == layer ? layer->getChildIndex(target) + 1 : layer->numChildren();
      layer->addChildAt(actor, std::min(index, layer->numChildren()));
      self.blurRole(*actor, false);
      actor->showShadow();
      // Removed before `landed` starts the attack, so the jump is over by the time the motion
      // begins. Blood bar, job sign and buffs stay hidden until jumpBack.
      self.m_owner->removeFrameProcess(key);
      landed();
    }
  }));
}

// Replays the recorded points in three frames, landing point first, then tidies up and calls
// `back` in the fourth. That last call is what lets the actor report.
void Battle::jumpBack(const RolePtr& actor, Callback back) {
  const FrameScheduler::Key key = ownKey();
  auto frame = std::make_shared<int>(0);
  addEffect(actor, false);
  m_owner->addFrameProcess(key, guard([=](Battle& self) {
    ++*frame;
    // Frame n reads entry n - 1; the size check covers a track with fewer than three points.
    if (*frame <= 3 && static_cast<std::size_t>(*frame) <= self.m_trackList.size()) {
      const platform::Point at = self.m_trackList[static_cast<std::size_t>(*frame - 1)];
      actor->setX(std::trunc(at.x));
      actor->setY(std::trunc(at.y));
    }
    if (*frame == 1) {
      self.blurRole(*actor, true);
      actor->hideShadow();
    }
    if (*frame >= 2) {
      // Returns the actor to its place in its own side's depth order. The parent test makes this
      // happen once, and the index is capped because the layer may hold fewer units than the order
      // lists.
      const platform::SpritePtr& layer = self.unitLayer(actor->isAttacker());
      const int index = self.getDisplayIndex(actor->isAttacker(), actor->id);
      if (actor->parent() != layer)
        layer->addChildAt(actor, std::min(index, layer->numChildren()));
    }
    if (*frame == 4) {
      // Emptied so that a later action without a leap is not taken for one that needs a way back.
      self.m_trackList.clear();
      self.m_owner->removeFrameProcess(key);
      self.blurRole(*actor, false);
      actor->showShadow();
      actor->showBloodTrough();
      actor->showRoleJob();
      actor->showBuff();
      back();
    }
  }));
}

void Battle::blurRole(Role& unit, bool on) {
  if (on)
    unit.setFilters({std::make_shared<platform::BlurFilter>(3, 3, 3)});
  else
    unit.setFilters({});
}

void Battle::dodge(const RolePtr& unit) {
  textEffect(*unit, WarResources::Dodge(), {30, 20});
  dodgeToMove(unit);
}

void Battle::dodgeToMove(const RolePtr& unit) {
  const double startX = unit->x();
  // The unit slips backwards: one facing left moves right, any other moves left.
  const double way = unit->face() == Role::LEFT ? kDodgeStep : -kDodgeStep;
  const FrameScheduler::Key key = ownKey();
  auto offset = std::make_shared<double>(0);
  auto back = std::make_shared<bool>(false);
  m_owner->addFrameProcess(key, guard([=](Battle& self) {
    // The offset is 0 at the start too, so `back` tells the end from the beginning. Six frames
    // lead out to 36 px, six lead home, and the next one removes the process.
    if (*back && *offset == 0) {
      self.m_owner->removeFrameProcess(key);
      return;
    }
    *offset += *back ? -way : way;
    if (std::abs(*offset) >= kDodgeReach) *back = true;
    // Counted from the starting x rather than added to the current one, so the unit ends exactly
    // where it began.
    unit->setX(startX + *offset);
  }));
}

void Battle::quakeScreenVH() {
  if (m_warType == WarType::MultiWar || m_warType == WarType::DuJieWar) return;
  const auto place = [](double x, double y) {
    return [x, y](Battle& self) {
      self.m_owner->display().setX(x);
      self.m_owner->display().setY(y);
    };
  };
  // The first shift happens at once and the other two follow through nested delays: (2, 4), (4,
  // -8), then (0, 0). These are absolute positions, so the display ends at the origin wherever it
  // stood before.
  place(2, 4)(*this);
  m_owner->delay(1, guard([place](Battle& self) {
    place(4, -8)(self);
    self.m_owner->delay(1, self.guard(place(0, 0)));
  }));
}

}  // namespace battle
