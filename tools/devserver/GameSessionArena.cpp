// The arena of module 15: the ladder's info, challenges fought at once, the cool-down's
// clearing and bought challenges, the ranking and the replay of stored reports.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "challenge/Mod_SuperSport.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/ArenaStore.h"
#include "devserver/FightScript.h"
#include "devserver/GameSession.h"
#include "devserver/WarReportWriter.h"
#include "mission/Mod_Mission.h"

namespace devserver {

namespace {

using challenge::Mod_SuperSport;
using core::DataUtils;

// Seconds a challenger waits after each fight, won or lost. Right after a fight the whole wait
// costs 10 ingots to clear, since clearPrice charges by the minute.
constexpr int kCoolDownSeconds = 600;
constexpr int kOpponents = 5;
constexpr int kReports = 10;
constexpr int kRankRows = 50;
constexpr int kAwardGift = 2;
constexpr int kAwardPeriod = 3600;
constexpr int kBuyPrice = 20;
// The operations an OPERATE request may name in its second value; onArenaOperate refuses other
// numbers.
constexpr int kClear = 0;
constexpr int kBuy = 1;

// An end time already passed gives 0, not a negative number, so callers can test for > 0 and
// clearPrice can't fall below 0. Setting coolUntil to 0 therefore means that no wait runs.
int coolDownLeft(const ArenaStore::Entry& entry, std::int64_t now) {
  return static_cast<int>(std::max<std::int64_t>(0, entry.coolUntil - now));
}

// The ingots that clear a cool-down: one for each minute begun.
int clearPrice(const ArenaStore::Entry& entry, std::int64_t now) {
  // Adding 59 rounds the division up: 61 seconds left cost 2 ingots, 60 cost 1 and 0 cost nothing.
  return (coolDownLeft(entry, now) + 59) / 60;
}

// What a fight against the rival pays, as the info's rival entries tell it.
int winSilver(const ArenaStore::Entry& rival) { return 100 * rival.level; }
// Reward and consolation hang on the rival's level, not on the challenger's. Beating a level 30
// rival pays 3000 silver and 30 reputation; losing to it pays 600 silver and 1 reputation.
int winReputation(const ArenaStore::Entry& rival) { return rival.level; }
int lossSilver(const ArenaStore::Entry& rival) { return 20 * rival.level; }
constexpr int kLossReputation = 1;

// The price climbs with each challenge bought: 20 ingots for the first, 40 for the second. -1
// means no more can be bought; it goes to the client as it stands, and onArenaOperate must catch
// it before charging.
int nextBuyPrice(const ArenaStore::Entry& entry) {
  return entry.bought >= ArenaStore::CHALLENGES ? -1 : kBuyPrice * (entry.bought + 1);
}

// A player's strength by level, as its fights give it.
int health(int level) { return FightScript::player({}, 0, {}, level).health; }
// Builds a throwaway fighter with no guid, name or model, so the ranking shows the same figures a
// fight between these levels would use.
int attack(int level) { return FightScript::player({}, 0, {}, level).attack; }

// Writes a string field at the given width. The widths are part of the message layout, so each
// must match what the reader of that field expects.
void text(platform::ByteArray& body, const std::string& value, std::size_t width) {
  body.writeUTFBytes(DataUtils::transStrToByteArray(value, width));
}

}  // namespace

// Keyed by request protocol number. VIEW_REPORT lists the widths of its two strings, label then
// data; they are the widths sendArenaInfo writes those fields with, so a client can hand back what
// it was given.
std::map<int, GameSession::Handler> GameSession::arenaHandlers() {
  return {
      {Mod_SuperSport::GET_INFO.protocol_req,
       {&Mod_SuperSport::GET_INFO, {}, &GameSession::onArenaInfo}},
      {Mod_SuperSport::CHALLENGE.protocol_req,
       {&Mod_SuperSport::CHALLENGE, {}, &GameSession::onArenaChallenge}},
      {Mod_SuperSport::OPERATE.protocol_req,
       {&Mod_SuperSport::OPERATE, {}, &GameSession::onArenaOperate}},
      {Mod_SuperSport::GET_RANK_LIST.protocol_req,
       {&Mod_SuperSport::GET_RANK_LIST, {}, &GameSession::onArenaRankList}},
      {Mod_SuperSport::VIEW_REPORT.protocol_req,
       {&Mod_SuperSport::VIEW_REPORT,
        {Mod_SuperSport::LABEL_SIZE, Mod_SuperSport::DATA_SIZE},
        &GameSession::onArenaViewReport}},
  };
}

void GameSession::onArenaInfo(const core::ValueList&) {
  if (m_role.empty()) return log("refused " + describe(Mod_SuperSport::GET_INFO) + ": no role");
  sendArenaInfo();
}

// Builds the whole arena window afresh. The challenge and operate handlers call it last, after
// their changes are stored, so that the client sees the new rank, tries and cool-down. It reads
// the entry through join, which is also handed the role's current name, level and model.
void GameSession::sendArenaInfo() {
  const auto role = m_accounts.findByGuid(m_role);
  if (!role) return;
  ArenaStore& arena = m_accounts.arena();
  const ArenaStore::Entry own =
      arena.join(m_role, role->name, m_accounts.stats(m_role).level, role->modelId());
  // The five ranks above the own one; near the top, the best five others.
  std::vector<ArenaStore::Entry> rivals;
  // One row more than needed is asked for, because the player's own row may be among them and is
  // skipped. Rank 20 asks for 6 rows from 15; rank 3 would start at -2, so the start is held at 0.
  // The size check then keeps the list at five.
  for (const ArenaStore::Entry& entry :
       arena.ladder(std::max(0, own.rank - kOpponents), kOpponents + 1)) {
    if (entry.guid != m_role && static_cast<int>(rivals.size()) < kOpponents) {
      rivals.push_back(entry);
    }
  }
  const auto reports = arena.reports(m_role, kReports);

  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  text(body, m_role, DataUtils::SIZE20);
  body.writeInt(own.rank);
  body.writeInt(kAwardGift);
  // Seconds to the next full hour of server time, from 1 to 3600: 600 seconds into the hour gives
  // 3000, and exactly on the hour gives 3600.
  body.writeInt(static_cast<std::int32_t>(kAwardPeriod - serverSeconds() % kAwardPeriod));
  body.writeInt(own.wins);
  body.writeInt(own.left);
  body.writeInt(nextBuyPrice(own));
  body.writeInt(coolDownLeft(own, serverSeconds()));
  // Each list is preceded by its count, and the fields of a row follow in a fixed order, so a
  // field added or moved here must change in the client's reader too.
  body.writeInt(static_cast<std::int32_t>(rivals.size()));
  for (const ArenaStore::Entry& rival : rivals) {
    text(body, rival.guid, DataUtils::SIZE20);
    text(body, rival.name, DataUtils::SIZE32);
    body.writeInt(rival.level);
    body.writeInt(rival.model);
    body.writeInt(rival.rank);
    body.writeInt(0);
    body.writeInt(winSilver(rival));
    body.writeInt(winReputation(rival));
    body.writeInt(lossSilver(rival));
    body.writeInt(kLossReputation);
  }
  body.writeInt(static_cast<std::int32_t>(reports.size()));
  for (const ArenaStore::Report& report : reports) {
    // The report's age in whole minutes, rounded down: 119 seconds are sent as 1.
    body.writeInt(static_cast<std::int32_t>((serverSeconds() - report.at) / 60));
    body.writeInt(report.kind);
    text(body, report.other, DataUtils::SIZE20);
    text(body, report.otherName, DataUtils::SIZE32);
    body.writeInt(report.win ? 1 : 0);
    body.writeInt(report.change);
    body.writeInt(report.newRank);
    text(body, report.label, Mod_SuperSport::LABEL_SIZE);
    text(body, report.data, Mod_SuperSport::DATA_SIZE);
  }
  log("answered " + describe(Mod_SuperSport::GET_INFO) + ": rank " + std::to_string(own.rank) +
      ", " + std::to_string(rivals.size()) + " rivals, " + std::to_string(reports.size()) +
      " reports");
  sendFrame(Mod_SuperSport::GET_INFO.protocol_res, body);
}

// Fights a rival on the spot: checks, fight, rank and counters, two stored reports, the fight's
// frame, the pay and fresh info, in that order. The refusals come before the first write to the
// player's counters, so a refused challenge costs no try and starts no cool-down.
void GameSession::onArenaChallenge(const core::ValueList& values) {
  const auto role = m_role.empty() ? std::nullopt : m_accounts.findByGuid(m_role);
  if (!role) return log("refused " + describe(Mod_SuperSport::CHALLENGE) + ": no role");
  ArenaStore& arena = m_accounts.arena();
  const RoleStats stats = m_accounts.stats(m_role);
  // A working copy: the changes made to it below reach the store through arena.put.
  ArenaStore::Entry own = arena.join(m_role, role->name, stats.level, role->modelId());
  if (own.left <= 0) {
    log("refused " + describe(Mod_SuperSport::CHALLENGE) + ": no challenge left");
    return sendResult(core::OperatorResult::ARENA_CHALLENGE_NOT_ENOUGH, 0);
  }
  auto rival = arena.entry(values.at(0).asText());
  // An unknown rival, the player itself and a running cool-down share one result code; the log
  // alone tells the cool-down apart.
  if (!rival || rival->guid == m_role || coolDownLeft(own, serverSeconds()) > 0) {
    log("refused " + describe(Mod_SuperSport::CHALLENGE) + " of \"" + values.at(0).asText() + "\"" +
        (coolDownLeft(own, serverSeconds()) > 0 ? ": in its cool-down" : ""));
    return sendResult(core::OperatorResult::ARENA_OPERTOR_FAIL_OVER_TIMES, 0);
  }

  // Both sides are made from stored name, model and level, so the rival need not be online and its
  // player takes no part.
  const FightScript::Side attacker{
      m_role,
      role->name,
      1,
      {FightScript::player(m_role, role->modelId(), role->name, stats.level)}};
  const FightScript::Side defender{
      rival->guid,
      rival->name,
      1,
      {FightScript::player(rival->guid, rival->model, rival->name, rival->level)}};
  const WarReportWriter::Fight fight = FightScript::run(attacker, defender);
  const bool won = fight.winner == m_role;
  const int ownBefore = own.rank;
  // A smaller number is the better rank. Ranks trade places only when the winner stood below the
  // rival: 12 beating 7 leaves them at 7 and 12, while beating a lower-placed rival moves nobody.
  // A swap, rather than an assignment, keeps each rank held by one entry.
  if (won && rival->rank < own.rank) std::swap(own.rank, rival->rank);
  // The try is spent and the cool-down starts whatever the result; only the win counter depends on
  // it.
  own.left -= 1;
  countToday(DailyCountStore::ARENA);
  own.wins += won ? 1 : 0;
  own.coolUntil = serverSeconds() + kCoolDownSeconds;
  arena.put(own);
  // The rival must be stored as well, or after a swap two entries would hold the same rank.
  arena.put(*rival);

  WarReportWriter::Outcome outcome;
  outcome.challenged = static_cast<std::uint8_t>(values.at(1).asInt());
  // The silver shown in the fight report; the same value is passed to payArenaFight below, so
  // display and payment agree.
  outcome.coins = won ? winSilver(*rival) : lossSilver(*rival);
  outcome.label = role->name + " vs " + rival->name;
  // Label and data together are the key by which onArenaViewReport finds the report again, so they
  // must be set before both the body and the reports are made.
  outcome.data =
      "arena_" + std::to_string(serverSeconds()) + "_" + std::to_string(fight.actions.size());
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  WarReportWriter::writeWar(body, fight, outcome);
  // Negative for a climb: going from 12 to 7 gives -5. The rival's report carries the opposite
  // sign, and both are 0 when the ranks stayed.
  const int change = own.rank - ownBefore;
  // Keeps the finished bytes of the fight, so a later replay sends the same message and needs no
  // second fight. This must follow writeWar, which fills the body.
  ArenaStore::Report report{m_role,      serverSeconds(), 0,        rival->guid,   rival->name,
                            won,         change,          own.rank, outcome.label, outcome.data,
                            body.bytes()};
  arena.addReport(report);
  // The same record is turned round for the rival: owner, opponent, result and rank change sides,
  // while label, data and body stay shared. Kind 0 marks the challenger's copy and 1 the
  // challenged player's.
  report.owner = rival->guid;
  report.kind = 1;
  report.other = m_role;
  report.otherName = role->name;
  report.win = !won;
  report.change = -change;
  report.newRank = rival->rank;
  arena.addReport(report);
  log("answered " + describe(Mod_SuperSport::CHALLENGE) + " of " + rival->guid + ": " +
      (won ? "won" : "lost") + ", rank " + std::to_string(own.rank));
  sendFrame(mission::Mod_Mission::Fight_Monster.protocol_res, body);
  payArenaFight(outcome.coins, won ? winReputation(*rival) : kLossReputation);
  sendArenaInfo();
}

// Silver lives in the role's stats and reputation in the arena store, so each is read, raised and
// written back separately. The delta carries the new totals, not the gains: 500 silver plus 3000
// is sent as 3500.
void GameSession::payArenaFight(std::int64_t silver, std::int64_t reputation) {
  using Attr = character::PlayerDetailAttrEnum;
  RoleStats stats = m_accounts.stats(m_role);
  stats.silver += silver;
  m_accounts.setStats(m_role, stats);
  ArenaStore& arena = m_accounts.arena();
  const std::int64_t fame = arena.reputation(m_role) + reputation;
  arena.setReputation(m_role, fame);
  sendOwnDelta({{Attr::HUMAN_DETAIL_ATTR_MONEY, stats.silver},
                {Attr::HUMAN_DETAIL_ATTR_CurrentReputation, fame}});
}

// Takes the price and reports the new balance, or returns false with the stats untouched and just
// a log line written; the caller must then stop. A price equal to the balance is accepted, and so
// is 0. The price must not be negative, since subtracting it would add ingots.
bool GameSession::spendIngots(std::int64_t price, const std::string& what) {
  using Attr = character::PlayerDetailAttrEnum;
  RoleStats stats = m_accounts.stats(m_role);
  if (stats.ingots < price) {
    log("refused " + what + ": " + std::to_string(stats.ingots) + " ingots for a price of " +
        std::to_string(price));
    return false;
  }
  stats.ingots -= price;
  m_accounts.setStats(m_role, stats);
  platform::ByteArray delta;
  delta.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(delta, m_role,
                                      {{Attr::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
  sendFrame(character::Mod_Player::Get_Player_Detail.protocol_res, delta);
  return true;
}

void GameSession::onArenaOperate(const core::ValueList& values) {
  const auto role = m_role.empty() ? std::nullopt : m_accounts.findByGuid(m_role);
  const std::string what = describe(Mod_SuperSport::OPERATE);
  if (!role) return log("refused " + what + ": no role");
  ArenaStore& arena = m_accounts.arena();
  ArenaStore::Entry own =
      arena.join(m_role, role->name, m_accounts.stats(m_role).level, role->modelId());
  const int operation = static_cast<int>(values.at(1).asInt());
  if (operation == kClear) {
    // With no cool-down running the price is 0, so the request succeeds without cost.
    if (!spendIngots(clearPrice(own, serverSeconds()), what)) return;
    own.coolUntil = 0;
    arena.put(own);
    log("answered " + what + ": the cool-down cleared");
    platform::ByteArray empty;
    sendFrame(Mod_SuperSport::CLEAR_CD_SUC.protocol_res, empty);
    // The window keeps the cool-down and its price until fresh info tells it none runs.
    return sendArenaInfo();
  }
  // Testing for the sold-out price of -1 here keeps it from reaching spendIngots.
  if (operation != kBuy || nextBuyPrice(own) < 0) {
    log("refused " + what + " operation " + std::to_string(operation));
    return sendResult(core::OperatorResult::ARENA_OPERTOR_FAIL_OVER_TIMES, 0);
  }
  // The price is taken before bought is raised, so the first purchase costs 20 and the info sent
  // afterwards names 40.
  if (!spendIngots(nextBuyPrice(own), what)) return;
  own.left += 1;
  own.bought += 1;
  arena.put(own);
  log("answered " + what + ": a challenge bought");
  sendArenaInfo();
}

void GameSession::onArenaRankList(const core::ValueList&) {
  if (m_role.empty())
    return log("refused " + describe(Mod_SuperSport::GET_RANK_LIST) + ": no role");
  const auto rows = m_accounts.arena().ladder(0, kRankRows);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  text(body, m_role, DataUtils::SIZE20);
  body.writeInt(static_cast<std::int32_t>(rows.size()));
  for (const ArenaStore::Entry& row : rows) {
    body.writeInt(row.rank);
    text(body, row.guid, DataUtils::SIZE20);
    text(body, row.name, DataUtils::SIZE32);
    body.writeInt(row.level);
    body.writeInt(row.model);
    body.writeInt(attack(row.level));
    // Derived from the attack by integer division, so an odd attack loses its half.
    body.writeInt(attack(row.level) / 2);
    body.writeInt(health(row.level));
  }
  log("answered " + describe(Mod_SuperSport::GET_RANK_LIST) + ": " + std::to_string(rows.size()) +
      " rows");
  sendFrame(Mod_SuperSport::GET_RANK_LIST.protocol_res, body);
}

void GameSession::onArenaViewReport(const core::ValueList& values) {
  const std::string what = describe(Mod_SuperSport::VIEW_REPORT);
  if (m_role.empty()) return log("refused " + what + ": no role");
  // Looked up by label and data, the pair that onArenaChallenge put into both players' reports, so
  // either of them can replay the fight.
  const auto report = m_accounts.arena().report(values.at(0).asText(), values.at(1).asText());
  if (!report) return log("refused " + what + ": no report \"" + values.at(1).asText() + "\"");
  log("answered " + what + ": the report \"" + report->label + "\"");
  // The stored body is already a complete Fight_Monster message and goes out unchanged, just as it
  // did after the fight.
  sendFrame(mission::Mod_Mission::Fight_Monster.protocol_res, platform::ByteArray(report->body));
}

}  // namespace devserver
