// The battles of module 2: a mission fight answered with its report (a won one counts for the
// role's mission run), and saved reports.
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FightScript.h"
#include "devserver/FightStore.h"
#include "devserver/GameSession.h"
#include "devserver/WarReportWriter.h"
#include "mission/Mod_Mission.h"

namespace devserver {

namespace {

using mission::Mod_Mission;

// A group id from its GUID text: up to eight hexadecimal digits; 0 when it is none.
int groupIdOf(const std::string& guid) {
  // Eight hexadecimal digits are the most that fit the 32-bit id, so longer text is turned away
  // before parsing.
  if (guid.empty() || guid.size() > 8) return 0;
  std::uint32_t id = 0;
  const auto [end, error] = std::from_chars(guid.data(), guid.data() + guid.size(), id, 16);
  // from_chars stops at the first character it can't read, so the end check rejects text that is
  // only partly a number: "1F" gives 31, while "1G" and "0x1F" give 0.
  if (error != std::errc() || end != guid.data() + guid.size()) return 0;
  return static_cast<int>(id);
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::fightHandlers() {
  return {
      {Mod_Mission::Fight_Monster.protocol_req,
       {&Mod_Mission::Fight_Monster, {}, &GameSession::onFightMonster}},
      {Mod_Mission::SaveReport.protocol_req,
       {&Mod_Mission::SaveReport, {128, 260}, &GameSession::onSaveReport}},
  };
}

// The boss and family war checks come first because those fights have their own handlers; what is
// left is read as a mission group. An empty result from fightGroup means no fight took place,
// which differs from a lost one.
void GameSession::onFightMonster(const core::ValueList& values) {
  if (fightsWorldBoss(values)) return onBossFight();
  if (fightsInFamilyWar(values)) return onWarFight(values);
  const std::string guid = values.at(1).asText();
  const int groupId = groupIdOf(guid);
  const std::optional<bool> won = fightGroup(groupId, "r/" + guid);
  if (!won) {
    return log("refused " + describe(Mod_Mission::Fight_Monster) + " for group \"" + guid + "\"");
  }
  // fightGroup has already sent the report by now, so the client receives it before anything the
  // mission run sends.
  if (*won) missionGroupFell(groupId);
}

// Returns nothing when the role or the group can't be found, otherwise whether the role won. The
// caller's data text becomes the start of the report's key.
std::optional<bool> GameSession::fightGroup(int groupId, const std::string& data) {
  const auto role = m_role.empty() ? std::nullopt : m_accounts.findByGuid(m_role);
  const auto monsters = m_accounts.fights().group(groupId);
  if (!role || monsters.empty()) return std::nullopt;
  const RoleStats stats = m_accounts.stats(m_role);

  FightScript::Side players{m_role, role->name, 1, {}};
  players.fighters.push_back(FightScript::player(m_role, role->modelId(), role->name, stats.level));
  // The group as a whole takes station 0 in its GUID and the name of its first monster, which is
  // why an empty group has to be refused above.
  FightScript::Side group{FightScript::monsterGuid(0, groupId), monsters.front().name, 2, {}};
  for (const FightStore::Monster& monster : monsters) {
    group.fighters.push_back({FightScript::monsterGuid(monster.station, monster.monsterId), 0,
                              monster.name, monster.level, monster.health, monster.attack,
                              monster.station, -1});
  }
  const WarReportWriter::Fight fight = FightScript::run(players, group);

  WarReportWriter::Outcome outcome;
  // Experience grows with the size of the group: three monsters give 150.
  outcome.experience = 50 * static_cast<std::int32_t>(monsters.size());
  outcome.coins = 100;
  outcome.label = role->name + " vs " + group.name;
  // The number of actions is appended to the key: "r/1F" with 12 actions becomes "r/1F_12".
  outcome.data = data + "_" + std::to_string(fight.actions.size());
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  WarReportWriter::writeWar(body, fight, outcome);
  log("answered " + describe(Mod_Mission::Fight_Monster) + " for group " + std::to_string(groupId) +
      ": " + std::to_string(fight.actions.size()) + " actions, " +
      (fight.winner == m_role ? "won" : "lost"));
  sendFrame(Mod_Mission::Fight_Monster.protocol_res, body);
  // The winner is a side's GUID, and the player side was created with m_role as its own.
  return fight.winner == m_role;
}

// Files the two texts under the current role. Nothing is sent back; the log line is the only
// answer.
void GameSession::onSaveReport(const core::ValueList& values) {
  if (m_role.empty()) return log("refused " + describe(Mod_Mission::SaveReport) + " before a role");
  m_accounts.fights().saveReport(m_role, values.at(0).asText(), values.at(1).asText());
  log("stored " + describe(Mod_Mission::SaveReport) + " of " + m_role);
}

}  // namespace devserver
