/*
 * Builds one small battle report and encodes it as bytes, so tests can parse and play a fight
 * whose values they know. The fight and its outcome are plain structs made fresh on each call;
 * war, duel and tower pass them to WarReportWriter with a little-endian buffer. The monster and
 * skill ids in the fight match the tables configure() installs, so a test that resolves them needs
 * those tables, or others with the same ids, in place first.
 */
#pragma once

#include <cstdint>

#include "battle/MonsterType.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "devserver/WarReportWriter.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"

namespace battle::fixture {

using devserver::WarReportWriter;

// The tables a report names: a role, two skills, a buff and monster 901001.
inline void configure() {
  // Replaces the shared config, so tables left by an earlier test do not linger. The init calls
  // below take no arguments and work from this config, so the assignment has to come first.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><Roles><Role index="1" model="1" type="0" name="精灵男" sign="JingLingNan"/></Roles>)"
      R"(<skills><skill id="2001" name="火球术" type="2" url="skill_fire"/>)"
      R"(<skill id="3001" name="裂地" type="1" url="skill_earth"/></skills>)"
      R"(<buffs><buff id="7" name="坚守" url="buff_guard" desc="守" skillaffect="2"/></buffs>)"
      R"(<Monsters><Monster id="901001" name="山贼" type="4" model="N_shanzei" skill="3001"/>)"
      R"(</Monsters></Config>)");
  character::RoleType::init();
  character::RoleStunt::init();
  items::ItemType::init();
  MonsterType::init();
}

constexpr const char* kAttackerTeam = "1000000000000001";
constexpr const char* kDefenderTeam = "2000000000000001";
// Would be monster 901002, which no row holds: an attacker's GUID is never read for a kind.
constexpr const char* kHero = "00000000000dbf8a";
// Hexadecimal dbf89 is 901001, the id of the Monster row above, so the bandit's kind can be found
// from its GUID.
constexpr const char* kBandit = "00000000000dbf89";

// One unit a side and one action with one target and one strike: the hero's fireball
// (skill 2001) kills the bandit, monster 901001.
inline WarReportWriter::Fight fight() {
  WarReportWriter::Unit hero;
  hero.guid = kHero;
  hero.modelId = 1;
  hero.name = "勇者";
  hero.health = 100;
  hero.maxHealth = 120;
  hero.level = 12;
  hero.station = 4;
  hero.power = 30;
  hero.skillId = 2001;
  WarReportWriter::Unit bandit;
  bandit.guid = kBandit;
  bandit.name = "山贼";
  bandit.health = 120;
  bandit.maxHealth = 120;
  bandit.level = 10;
  bandit.power = 20;

  WarReportWriter::Fight fight;
  fight.winner = kAttackerTeam;
  fight.attacker.formation = 3;
  fight.attacker.guid = kAttackerTeam;
  fight.attacker.name = "勇者队";
  fight.attacker.units = {hero};
  // Above the signed 32-bit maximum, like 0xffffffff below: read as signed, 4000000000 would turn
  // into -294967296.
  fight.attacker.mainPlayerRoleId = 4000000000u;
  fight.attacker.itemId = 5;
  fight.attacker.mainRoleId = 0xffffffffu;
  fight.defender.formation = 5;
  fight.defender.guid = kDefenderTeam;
  fight.defender.name = "山贼营";
  fight.defender.units = {bandit};

  WarReportWriter::Target target;
  target.guid = kBandit;
  WarReportWriter::Hurt hurt;
  // Equal to the bandit's health of 120, so this one strike leaves 0 and agrees with the attacker
  // being the winner.
  hurt.hurt = 120;
  hurt.critical = 1;
  target.hurts = {hurt};
  WarReportWriter::Action action;
  action.team = kAttackerTeam;
  action.unit = kHero;
  action.skillId = 2001;
  action.leftHealth = 100;
  action.targetSide = kDefenderTeam;
  action.attackKind = 4;
  action.targets = {target};
  fight.actions = {action};
  return fight;
}

inline WarReportWriter::Outcome outcome() {
  WarReportWriter::Outcome outcome;
  // Fractions of both signs tell the conversions apart: truncating gives 12 and -3, rounding 13
  // and -4, flooring 12 and -4.
  outcome.offsetX = 12.7f;
  outcome.offsetY = -3.9f;
  outcome.challenged = 2;
  outcome.experience = 50;
  outcome.coins = 100;
  outcome.ingots = 5;
  outcome.packFull = 2;
  outcome.label = "label";
  outcome.data = "data";
  return outcome;
}

inline platform::ByteArray littleEndian() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  return body;
}

inline platform::ByteArray war(const WarReportWriter::Fight& report = fight(),
                               const WarReportWriter::Outcome& end = outcome()) {
  platform::ByteArray body = littleEndian();
  WarReportWriter::writeWar(body, report, end);
  // Writing leaves the position at the end, and a reader starts from the position, so the buffer
  // is rewound before it is handed out.
  body.setPosition(0);
  return body;
}

inline platform::ByteArray duel(const WarReportWriter::Fight& report = fight()) {
  platform::ByteArray body = littleEndian();
  WarReportWriter::writeDuel(body, report, 7, 3, 2);
  body.setPosition(0);
  return body;
}

inline platform::ByteArray tower(std::int32_t layer = 15,
                                 const WarReportWriter::Fight& report = fight()) {
  platform::ByteArray body = littleEndian();
  WarReportWriter::writeTower(body, layer, report, 2);
  body.setPosition(0);
  return body;
}

}  // namespace battle::fixture
