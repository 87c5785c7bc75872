/*
 * Plays out a fight between two sides and records it as a WarReportWriter::Fight. A Battle copies
 * the fighters into two station-sorted teams and snapshots them into the report before any blow
 * falls. Its rounds then let one unit after the other act; an action picks a kind, strikes the
 * first living enemy and is appended to the report. Nothing is random: the kind follows from the
 * unit's own action count and the outcome of a strike from one counter shared by both sides, so
 * equal input gives an equal report.
 */
#include "devserver/FightScript.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "mission/Mod_Mission.h"

namespace devserver {

namespace {

using mission::Mod_Mission;

// The attackers' kinds, one per action in turn: every kind of the game once in eight.
constexpr std::array kAttackerKinds{
    Mod_Mission::SHORT_NORMAL_ATTACK, Mod_Mission::LONG_NORMAL_ATTACK,
    Mod_Mission::SKILL_ATTACK,        Mod_Mission::SHORT_BACK_ATTACK,
    Mod_Mission::LONG_BACK_ATTACK,    Mod_Mission::SHORT_CONTI_ATTACK,
    Mod_Mission::LONG_CONTI_ATTACK,   Mod_Mission::NO_ATTACK};
// The defenders' cycle holds no skill, double or idle kind, so a defender's skillId never shows in
// its actions and each of its actions makes one strike.
constexpr std::array kDefenderKinds{Mod_Mission::LONG_NORMAL_ATTACK,
                                    Mod_Mission::SHORT_NORMAL_ATTACK};

// Every tenth strike from the fourth is dodged, from the sixth blocked, from the eighth
// critical.
enum class Strike { Plain, Dodged, Blocked, Critical };
Strike strikeAt(int index) {
  switch (index % 10) {
    case 3:
      return Strike::Dodged;
    case 5:
      return Strike::Blocked;
    case 7:
      return Strike::Critical;
    default:
      return Strike::Plain;
  }
}

struct Unit {
  FightScript::Fighter fighter;
  int actions = 0;  // actions taken so far
};

// Points at the caller's Side for its GUID, name and formation, so that Side must outlive the
// team; the units are copies whose health the fight wears down.
struct Team {
  const FightScript::Side* side;
  std::vector<Unit> units;

  bool alive() const {
    return std::any_of(units.begin(), units.end(),
                       [](const Unit& unit) { return unit.fighter.health > 0; });
  }
  Unit* firstAlive() {
    for (Unit& unit : units) {
      if (unit.fighter.health > 0) return &unit;
    }
    return nullptr;
  }
};

Team teamOf(const FightScript::Side& side) {
  Team team{&side, {}};
  for (const FightScript::Fighter& fighter : side.fighters) team.units.push_back({fighter});
  std::sort(team.units.begin(), team.units.end(),
            [](const Unit& a, const Unit& b) { return a.fighter.station < b.fighter.station; });
  return team;
}

WarReportWriter::Team writerTeam(const Team& team) {
  WarReportWriter::Team out;
  out.formation = team.side->formation;
  out.guid = team.side->guid;
  out.name = team.side->name;
  for (const Unit& unit : team.units) {
    const FightScript::Fighter& fighter = unit.fighter;
    WarReportWriter::Unit record;
    record.guid = fighter.guid;
    record.modelId = fighter.modelId;
    record.name = fighter.name;
    record.health = fighter.health;
    // Holds as the maximum because the teams are converted before the first strike, while health
    // is still full.
    record.maxHealth = fighter.health;
    // The record keeps the level in one byte; without the clamp a level of 300 would wrap to 44
    // instead of showing 255.
    record.level = static_cast<std::uint8_t>(std::clamp(fighter.level, 0, 255));
    record.station = static_cast<std::int8_t>(fighter.station);
    record.skillId = fighter.skillId;
    out.units.push_back(record);
  }
  return out;
}

class Battle {
 public:
  Battle(const FightScript::Side& attacker, const FightScript::Side& defender)
      : m_attacker(teamOf(attacker)), m_defender(teamOf(defender)) {
    m_fight.attacker = writerTeam(m_attacker);
    m_fight.defender = writerTeam(m_defender);
  }

  WarReportWriter::Fight run() {
    for (int round = 0; round < FightScript::MAX_ROUNDS && over() == nullptr; ++round) {
      // The larger team sets the number of turns. With three attackers against one defender, the
      // second and third turns have an attacker's action alone.
      const std::size_t turns = std::max(m_attacker.units.size(), m_defender.units.size());
      for (std::size_t turn = 0; turn < turns && over() == nullptr; ++turn) {
        act(m_attacker, m_defender, turn, kAttackerKinds);
        // Asked again because the attacker may just have felled the last defender; act() needs a
        // living enemy to aim at.
        if (over() == nullptr) act(m_defender, m_attacker, turn, kDefenderKinds);
      }
    }
    const Team* winner = over();
    m_fight.winner = (winner != nullptr ? winner : &m_defender)->side->guid;
    return m_fight;
  }

 private:
  // The side that won, or none while both stand.
  const Team* over() const {
    // The defender is looked at first, so when neither side has a living unit the attacker is the
    // winner.
    if (!m_defender.alive()) return &m_attacker;
    if (!m_attacker.alive()) return &m_defender;
    return nullptr;
  }

  template <std::size_t N>
  void act(Team& own, Team& enemy, std::size_t turn, const std::array<int, N>& kinds) {
    if (turn >= own.units.size()) return;
    Unit& actor = own.units[turn];
    if (actor.fighter.health <= 0) return;
    // Counts the unit's own actions, not rounds: a fallen unit returns above without using up a
    // kind, and an attacker's ninth action starts the cycle again.
    int kind = kinds[static_cast<std::size_t>(actor.actions++) % N];
    if (kind == Mod_Mission::SKILL_ATTACK && actor.fighter.skillId < 0) {
      kind = Mod_Mission::SHORT_NORMAL_ATTACK;
    }

    WarReportWriter::Action action;
    action.team = own.side->guid;
    action.unit = actor.fighter.guid;
    action.leftHealth = actor.fighter.health;
    action.targetSide = enemy.side->guid;
    action.attackKind = static_cast<std::uint8_t>(kind);
    if (kind == Mod_Mission::SKILL_ATTACK) action.skillId = actor.fighter.skillId;
    // An idle action skips the target and the strike counter but is still recorded below.
    if (kind != Mod_Mission::NO_ATTACK) {
      const bool twice =
          kind == Mod_Mission::SHORT_CONTI_ATTACK || kind == Mod_Mission::LONG_CONTI_ATTACK;
      action.strikes = twice ? 2 : 1;
      Unit& target = *enemy.firstAlive();
      WarReportWriter::Target hit;
      hit.guid = target.fighter.guid;
      // Whole-number arithmetic: an attack of 205 gives a skill base of 307.
      const int base =
          kind == Mod_Mission::SKILL_ATTACK ? actor.fighter.attack * 3 / 2 : actor.fighter.attack;
      // Both strikes of a double attack are drawn before health is touched, so the second is
      // recorded in full even when the first already fells the target.
      for (std::uint32_t i = 0; i < action.strikes; ++i) hit.hurts.push_back(strike(base));
      for (const WarReportWriter::Hurt& hurt : hit.hurts) {
        target.fighter.health = std::max(0, target.fighter.health - hurt.hurt);
      }
      hit.leftHp = target.fighter.health;
      action.targets.push_back(hit);
    }
    m_fight.actions.push_back(action);
  }

  WarReportWriter::Hurt strike(int base) {
    WarReportWriter::Hurt hurt;
    hurt.hurt = base;
    switch (strikeAt(m_strikes++)) {
      case Strike::Dodged:
        hurt.hit = 0;
        hurt.hurt = 0;
        break;
      case Strike::Blocked:
        hurt.block = 1;
        // With a base of 205 a block leaves 102, and a critical strike below gives 410.
        hurt.hurt = base / 2;
        break;
      case Strike::Critical:
        hurt.critical = 1;
        hurt.hurt = base * 2;
        break;
      case Strike::Plain:
        break;
    }
    return hurt;
  }

  Team m_attacker;
  Team m_defender;
  WarReportWriter::Fight m_fight;
  int m_strikes = 0;
};

}  // namespace

std::string FightScript::monsterGuid(int station, int monsterId) {
  // Sixteen digits and the terminating null. Station 4 with monster 1 gives "0000000400000001".
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", static_cast<unsigned>(station),
                static_cast<unsigned>(monsterId));
  return text;
}

FightScript::Fighter FightScript::player(const std::string& guid, std::int32_t modelId,
                                         const std::string& name, int level) {
  constexpr std::int32_t kPlayerSkill = 2001;
  // Level 10 gives 2000 health and 250 attack. The figure stands on station 4, and its skill id is
  // not negative, so its skill attack is never swapped for a normal one.
  return {guid, modelId, name, level, 1500 + 50 * level, 200 + 5 * level, 4, kPlayerSkill};
}

WarReportWriter::Fight FightScript::run(const Side& attacker, const Side& defender) {
  return Battle(attacker, defender).run();
}

}  // namespace devserver
