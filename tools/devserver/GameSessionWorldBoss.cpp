// The world boss of module 10: the event switch after login and as it opens, the boss's
// timing and ranking on entering its town, fights against the boss (request 400, shared with
// the mission fight) with the life, own damage, ranking and death countdown after each, and
// the revive for ingots (request 905, shared with the family war scene).
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FightScript.h"
#include "devserver/GameSession.h"
#include "devserver/OnlinePlayers.h"
#include "devserver/Towns.h"
#include "devserver/WarReportWriter.h"
#include "devserver/WorldBossStore.h"
#include "mission/Mod_Mission.h"
#include "scene/ObjectEnum.h"
#include "timedevent/Mod_Boss.h"

namespace devserver {

namespace {

using core::DataUtils;
using timedevent::Mod_Boss;
using Boss = WorldBossStore;

// Used by onBossRevive alone; the charge has to succeed before any revive frame goes out.
constexpr int kReviveIngots = 10;
// Sent both to the fighter and to the town after a fight, so both count down from the same value.
// A revive sends 0 through the same two messages.
constexpr int kDeathSeconds = 30;
constexpr std::size_t kNameBytes = DataUtils::SIZE32;
// The boss unit's station on the defending side.
constexpr int kBossStation = 4;

// Sets the byte order before anything is written, so that every number in the body follows it.
// Each frame of the boss starts from a body made here.
platform::ByteArray littleEndian() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  return body;
}

// Writes exactly width bytes with no length in front, so the fields after the text stay at fixed
// offsets. The converted array must hold at least width bytes, because its data is read up to that
// length.
void writeText(platform::ByteArray& body, const std::string& text, std::size_t width) {
  body.writeBytes(DataUtils::transStrToByteArray(text, width).data(), width);
}

// A ranking row: name, damage, share (percent) and reward.
void writeRow(platform::ByteArray& body, const std::string& name, int hurt, int lifeMax) {
  // The order and widths of these four fields are the row's layout, used alike by the ranking and
  // the own-damage message. A change here changes both.
  writeText(body, name, kNameBytes);
  body.writeInt(hurt);
  // A maximum life of 0 or less gives a share of 0 instead of a division by zero. For example, 250
  // damage to a boss of 1000 life is written as 25.0.
  body.writeFloat(lifeMax > 0 ? 100.0F * static_cast<float>(hurt) / static_cast<float>(lifeMax)
                              : 0.0F);
  // The reward is a tenth of the damage in whole numbers: 57 damage gives 5, and less than 10
  // gives 0.
  body.writeInt(hurt / 10);
}

// Writes the group number in lower-case hexadecimal without prefix or leading zeros, the form
// fightsWorldBoss compares with the request's text. to_chars adds no terminating zero, so the
// string is cut at the returned end.
std::string groupGuid() {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, Boss::GROUP, 16).ptr;
  return std::string(text, end);
}

}  // namespace

// The body is a flag and a town: 1 with the event's town, or 0 with -1 when there is no current
// event.
platform::ByteArray GameSession::bossSwitchBody(Accounts& accounts, std::int64_t now) {
  const auto event = accounts.worldBoss().current(now);
  platform::ByteArray body = littleEndian();
  body.writeInt(event ? 1 : 0);
  body.writeInt(event ? event->town : -1);
  return body;
}

void GameSession::openWorldBoss(Accounts& accounts, OnlinePlayers& online, std::int64_t now,
                                int startIn, int lasting) {
  // A negative delay counts as none and a duration below one second becomes one, so the end always
  // lies after the start. A startIn of -5 with a lasting of 0 opens the event from now to now + 1.
  const std::int64_t start = now + std::max(startIn, 0);
  accounts.worldBoss().open(Boss::TOWN, start, start + std::max(lasting, 1));
  announceWorldBoss(accounts, online, now);
}

// Builds the switch body from the store, so a change to the event must be stored before this call,
// as openWorldBoss does.
void GameSession::announceWorldBoss(Accounts& accounts, const OnlinePlayers& online,
                                    std::int64_t now) {
  online.sendToAll(Mod_Boss::ACTIVITY_SWITCH.protocol_res, bossSwitchBody(accounts, now));
  pushTimedActivities(accounts, online, now, 1, 1);
}

// Sends nothing at all without a current event. Otherwise the timing frame goes first and the
// ranking second, both taken from the same event and the same clock reading.
void GameSession::sendBossEntry() {
  const std::int64_t now = serverSeconds();
  const auto event = m_accounts.worldBoss().current(now);
  if (!event) return;
  platform::ByteArray timing = littleEndian();
  // An event that has already started reports 0 seconds to its start, never a negative number.
  timing.writeInt(static_cast<std::int32_t>(std::max<std::int64_t>(0, event->startAt - now)));
  timing.writeInt(static_cast<std::int32_t>(event->endAt - now));
  timing.writeUnsignedInt(static_cast<std::uint32_t>(event->life));
  timing.writeUnsignedInt(static_cast<std::uint32_t>(event->lifeMax));
  timing.writeInt(Boss::LEVEL);
  timing.writeInt(0);
  log("answered the world boss town's entry: timing and ranking");
  sendFrame(Mod_Boss::GET_BOSS_CD_TIME.protocol_res, timing);
  platform::ByteArray ranking = littleEndian();
  const auto damages = m_accounts.worldBoss().damages();
  // The row count comes first, since the rows themselves carry no end mark; an empty ranking is a
  // single 0.
  ranking.writeInt(static_cast<std::int32_t>(damages.size()));
  for (const Boss::Damage& row : damages) writeRow(ranking, row.name, row.hurt, event->lifeMax);
  sendFrame(Mod_Boss::get_defeat_record_list.protocol_res, ranking);
}

// Tells a boss fight from the other fights of the shared request. The target must be a monster and
// name the boss's group, an event must be current, and the player's figure must stand in the
// event's town; otherwise the answer is false and nothing is sent.
bool GameSession::fightsWorldBoss(const core::ValueList& values) {
  if (values.at(0).asInt() != scene::ObjectEnum::MONSTER) return false;
  if (values.at(1).asText() != groupGuid()) return false;
  const auto event = m_accounts.worldBoss().current(serverSeconds());
  const Towns::Figure* figure = m_role.empty() ? nullptr : m_towns.find(m_role);
  return event && figure && figure->townId == event->town;
}

// Requires a current event and a known role, because both are used without a test; fightsWorldBoss
// returns true only when there is an event. The steps build on each other: the fight is run, its
// damage is booked, and only then are the report, the new life and the rankings sent.
void GameSession::onBossFight() {
  const std::string what = describe(Mod_Boss::fight_world_boss);
  const std::int64_t now = serverSeconds();
  const auto event = m_accounts.worldBoss().current(now);
  // An event can be current before its start, so the start time is checked here as well as the
  // remaining life.
  if (event->startAt > now || event->life <= 0)
    return log("refused " + what + ": no boss to fight");
  if (m_towns.isDead(m_role)) return log("refused " + what + ": lying dead");
  const auto role = m_accounts.findByGuid(m_role);
  FightScript::Side players{m_role, role->name, 1, {}};
  players.fighters.push_back(
      FightScript::player(m_role, role->modelId(), role->name, m_accounts.stats(m_role).level));
  // The boss enters with the event's current life, so each fight continues from what earlier ones
  // left.
  FightScript::Side boss{FightScript::monsterGuid(0, Boss::GROUP),
                         Boss::NAME,
                         1,
                         {{FightScript::monsterGuid(kBossStation, Boss::GROUP), 0, Boss::NAME,
                           Boss::LEVEL, event->life, 200, kBossStation, -1}}};
  const WarReportWriter::Fight fight = FightScript::run(players, boss);
  int damage = 0;
  for (const WarReportWriter::Action& action : fight.actions) {
    // Only the player's own actions count; the boss's blows are skipped. Player hurts of 30 and 45
    // add up to 75, whichever action or target they belong to.
    if (action.team != m_role) continue;
    for (const WarReportWriter::Target& target : action.targets) {
      for (const WarReportWriter::Hurt& hurt : target.hurts) damage += hurt.hurt;
    }
  }
  // The damage is booked before the frames are built, so the life and the ranking sent below
  // already include this fight.
  const int life = m_accounts.worldBoss().hit(m_role, role->name, damage);

  WarReportWriter::Outcome outcome;
  outcome.label = role->name + " vs " + Boss::NAME;
  platform::ByteArray report = littleEndian();
  WarReportWriter::writeWar(report, fight, outcome);
  log("answered " + what + ": " + std::to_string(damage) + " damage, life " + std::to_string(life));
  sendFrame(Mod_Boss::fight_world_boss.protocol_res, report);

  platform::ByteArray lifeBody = littleEndian();
  // Names the boss by the same guid it had in the fight, built from the same station and group.
  DataUtils::write(DataUtils::GuidUtil, FightScript::monsterGuid(kBossStation, Boss::GROUP),
                   lifeBody);
  lifeBody.writeInt(Boss::GROUP);
  lifeBody.writeInt(life);
  lifeBody.writeInt(event->lifeMax);
  DataUtils::write(DataUtils::GuidUtil, DataUtils::GUID_INVALID, lifeBody);
  m_towns.toTown(event->town, Mod_Boss::get_world_boss_data.protocol_res, lifeBody);

  const auto damages = m_accounts.worldBoss().damages();
  platform::ByteArray own = littleEndian();
  // The own row is looked up by role guid rather than by name; a role without a row is sent 0
  // damage.
  const auto mine = std::find_if(damages.begin(), damages.end(),
                                 [this](const Boss::Damage& row) { return row.role == m_role; });
  writeRow(own, role->name, mine == damages.end() ? 0 : mine->hurt, event->lifeMax);
  sendFrame(Mod_Boss::updateselfhurt.protocol_res, own);
  platform::ByteArray ranking = littleEndian();
  ranking.writeInt(static_cast<std::int32_t>(damages.size()));
  for (const Boss::Damage& row : damages) writeRow(ranking, row.name, row.hurt, event->lifeMax);
  m_towns.toTown(event->town, Mod_Boss::get_defeat_record_list.protocol_res, ranking);

  // Every fight ends in the death countdown; the others see it too.
  platform::ByteArray death = littleEndian();
  death.writeInt(kDeathSeconds);
  sendFrame(Mod_Boss::PLAYER_DEATH_REBIRTH.protocol_res, death);
  platform::ByteArray other = littleEndian();
  // The town's message carries the guid in front of the seconds, since its receivers must know
  // whose countdown it is; the fighter's own message needs only the seconds.
  DataUtils::write(DataUtils::GuidUtil, m_role, other);
  other.writeInt(kDeathSeconds);
  m_towns.toTown(event->town, Mod_Boss::reset_death_cd.protocol_res, other);
}

// Decides whether the shared revive request belongs to the boss: an event must be current and the
// player's figure must be in its town. Unlike fightsWorldBoss it looks at no request values.
bool GameSession::revivesInBossTown() {
  const auto event = m_accounts.worldBoss().current(serverSeconds());
  const Towns::Figure* figure = m_role.empty() ? nullptr : m_towns.find(m_role);
  return event && figure && figure->townId == event->town;
}

// Charges first and stops if that fails, so no one sees a revive that was not paid for. It needs a
// current event for the town message, the condition revivesInBossTown tests.
void GameSession::onBossRevive() {
  const std::string what = describe(Mod_Boss::PLAYER_DEATH_REBIRTH);
  if (!chargeIngots(kReviveIngots, what)) return;
  log("answered " + what + " in the boss town");
  platform::ByteArray alive = littleEndian();
  // Zero seconds ends the countdown that onBossFight started with the same message.
  alive.writeInt(0);
  sendFrame(Mod_Boss::PLAYER_DEATH_REBIRTH.protocol_res, alive);
  platform::ByteArray other = littleEndian();
  DataUtils::write(DataUtils::GuidUtil, m_role, other);
  other.writeInt(0);
  const auto event = m_accounts.worldBoss().current(serverSeconds());
  m_towns.toTown(event->town, Mod_Boss::reset_death_cd.protocol_res, other);
}

}  // namespace devserver
