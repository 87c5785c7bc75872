// The escort run of module 11: the road, the role refreshes, the start, robbing a runner and
// the speed-up. Runs end when their time is up (checked at each escort request) or at once by
// the speed-up; the owner is paid then.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "character/Mod_Home.h"
#include "character/PlayerDetailAttrEnum.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/EscortStore.h"
#include "devserver/FightScript.h"
#include "devserver/GameSession.h"
#include "devserver/OnlinePlayers.h"
#include "devserver/WarReportWriter.h"
#include "escort/Mod_Take_Bible.h"
#include "mission/Mod_Mission.h"

namespace devserver {

namespace {

using core::DataUtils;
using core::OperatorResult;
using escort::Mod_Take_Bible;

constexpr int kRefreshPrice = 10;
constexpr int kTopPrice = 200;
constexpr int kSpeedUpPrice = 100;
constexpr int kSpeedUpVip = 2;
// Used twice: the level needed to buy the top role, and the level at which finishEscort gives it
// for the next run without charge.
constexpr int kTopVip = 3;
// In seconds, the unit in which the end of a run is kept.
constexpr int kTenMinutes = 600;
// What happened to a run in a change message: it began, it was altered, or it is over.
constexpr int kJoin = 0;
constexpr int kChange = 1;
constexpr int kLeave = 2;
// The speed-up option that ends the run outright; other values take ten minutes off.
constexpr int kWhole = 1;
// A run keeps no model of its owner, so the owner fights a robber with this one.
constexpr int kRunnerModel = 3;

void text(platform::ByteArray& body, const std::string& value, std::size_t width) {
  body.writeUTFBytes(DataUtils::transStrToByteArray(value, width));
}

platform::ByteArray littleEndian() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  return body;
}

// Writes the runner record shared by the road list and the change message, so both change together
// if a field is added here.
void writeRunner(platform::ByteArray& body, const EscortStore::Run& run, std::int64_t now) {
  text(body, run.guid, DataUtils::SIZE20);
  text(body, run.name, DataUtils::SIZE32);
  body.writeInt(run.level);
  body.writeInt(run.role);
  // Sent as seconds left, not as a point in time; a run past its end shows 0 instead of a negative
  // number.
  body.writeInt(static_cast<std::int32_t>(std::max<std::int64_t>(0, run.endsAt - now)));
  body.writeInt(run.robbed);
  body.writeInt(EscortStore::robMoney(run));
  body.writeInt(EscortStore::robRep(run));
  body.writeInt(EscortStore::protectMoney(run));
  body.writeInt(EscortStore::protectRep(run));
}

// With coolUntil 1000 the result is 60 at second 940, and 0 from second 1000 on.
int coolDownLeft(const EscortStore::Counters& counters, std::int64_t now) {
  return static_cast<int>(std::max<std::int64_t>(0, counters.coolUntil - now));
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::escortHandlers() {
  return {
      {Mod_Take_Bible::GET_PLAYERS.protocol_req,
       {&Mod_Take_Bible::GET_PLAYERS, {}, &GameSession::onEscortRoad}},
      {Mod_Take_Bible::REFRESH_ROLE.protocol_req,
       {&Mod_Take_Bible::REFRESH_ROLE, {}, &GameSession::onEscortRefresh}},
      {Mod_Take_Bible::Vip_Refresh_To_Top.protocol_req,
       {&Mod_Take_Bible::Vip_Refresh_To_Top, {}, &GameSession::onEscortRefreshToTop}},
      {Mod_Take_Bible::START.protocol_req,
       {&Mod_Take_Bible::START, {}, &GameSession::onEscortStart}},
      {Mod_Take_Bible::ROB_PLAYER.protocol_req,
       {&Mod_Take_Bible::ROB_PLAYER, {}, &GameSession::onEscortRob}},
      {Mod_Take_Bible::Vip_Speed_Up.protocol_req,
       {&Mod_Take_Bible::Vip_Speed_Up, {}, &GameSession::onEscortSpeedUp}},
  };
}

// Tells of a change to a run, together with the counters of the subject. Subject and runner can
// differ: after a robbery the counters are the robber's and the record is the victim's. The
// counters are read from the store, so callers must put theirs back first.
void GameSession::sendEscortChange(int kind, const std::string& subject,
                                   const EscortStore::Run& run, bool toAll) {
  const EscortStore::Counters counters = m_accounts.escorts().counters(subject, serverSeconds());
  platform::ByteArray body = littleEndian();
  text(body, subject, DataUtils::SIZE20);
  body.writeInt(kind);
  body.writeInt(coolDownLeft(counters, serverSeconds()));
  body.writeInt(counters.nextRole);
  body.writeInt(counters.escortsLeft);
  body.writeInt(counters.robsLeft);
  writeRunner(body, run, serverSeconds());
  if (toAll) {
    m_online.sendToAll(Mod_Take_Bible::ADD_PLAYER.protocol_res, body);
  } else {
    sendFrame(Mod_Take_Bible::ADD_PLAYER.protocol_res, body);
  }
}

// Ends a run and pays its owner. The run has to belong to this session's role, because the silver
// update and the award go to this client.
void GameSession::finishEscort(const EscortStore::Run& run) {
  EscortStore& escorts = m_accounts.escorts();
  // The run and the counters are settled in the store first, since the message below reads the
  // counters from there.
  escorts.endRun(run.guid);
  EscortStore::Counters counters = escorts.counters(run.guid, serverSeconds());
  // The role for the next run starts again at the lowest step unless the VIP level grants the top
  // one, so a refreshed role lasts for one run.
  counters.nextRole = m_accounts.stats(run.guid).vipLevel >= kTopVip ? EscortStore::TOP_ROLE : 1;
  escorts.putCounters(run.guid, serverSeconds(), counters);
  sendEscortChange(kLeave, run.guid, run, true);
  RoleStats stats = m_accounts.stats(run.guid);
  stats.silver += EscortStore::protectMoney(run);
  m_accounts.setStats(run.guid, stats);
  sendOwnDelta({{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_MONEY, stats.silver}});
  platform::ByteArray award = littleEndian();
  award.writeInt(OperatorResult::TAKE_BIBLE_AWARD);
  // The number of values that follow.
  award.writeInt(2);
  award.writeInt(EscortStore::protectMoney(run));
  award.writeInt(EscortStore::protectRep(run));
  log("ended the escort of " + run.guid + ": " + std::to_string(EscortStore::protectMoney(run)) +
      " silver");
  sendFrame(character::Mod_Home::HOME_ACTION_RESULT.protocol_res, award);
}

// Settles the role's own run if its time is up; the very second of endsAt already counts as over.
// Without a run it does nothing.
void GameSession::finishEndedEscort() {
  const auto own = m_accounts.escorts().run(m_role);
  if (own && own->endsAt <= serverSeconds()) finishEscort(*own);
}

void GameSession::onEscortRoad(const core::ValueList&) {
  if (m_role.empty()) return log("refused " + describe(Mod_Take_Bible::GET_PLAYERS) + ": no role");
  // Comes before the reads below, so that an ended run is paid and gone from the list and the
  // counters show the role for the next run.
  finishEndedEscort();
  EscortStore& escorts = m_accounts.escorts();
  const auto runs = escorts.runs(serverSeconds());
  const EscortStore::Counters counters = escorts.counters(m_role, serverSeconds());
  platform::ByteArray body = littleEndian();
  text(body, m_role, DataUtils::SIZE20);
  body.writeInt(counters.nextRole);
  body.writeInt(counters.escortsLeft);
  body.writeInt(counters.robsLeft);
  body.writeInt(coolDownLeft(counters, serverSeconds()));
  // The client needs the count ahead of the records to know how many to read.
  body.writeInt(static_cast<std::int32_t>(runs.size()));
  for (const EscortStore::Run& run : runs) writeRunner(body, run, serverSeconds());
  log("answered " + describe(Mod_Take_Bible::GET_PLAYERS) + ": " + std::to_string(runs.size()) +
      " runners");
  sendFrame(Mod_Take_Bible::GET_PLAYERS.protocol_res, body);
}

// Stores the role for the next run and tells the client. The counters are read afresh and just
// this one field is changed; a run already under way keeps the role it started with.
void GameSession::sendEscortRole(int role) {
  EscortStore& escorts = m_accounts.escorts();
  EscortStore::Counters counters = escorts.counters(m_role, serverSeconds());
  counters.nextRole = role;
  escorts.putCounters(m_role, serverSeconds(), counters);
  platform::ByteArray body = littleEndian();
  body.writeInt(role);
  sendFrame(Mod_Take_Bible::REFRESH_ROLE.protocol_res, body);
}

void GameSession::onEscortRefresh(const core::ValueList&) {
  const std::string what = describe(Mod_Take_Bible::REFRESH_ROLE);
  if (m_role.empty()) return log("refused " + what + ": no role");
  // Ingots are taken before the draw. The result frame lets the client show why nothing was drawn.
  if (!spendIngots(kRefreshPrice, what)) {
    return sendResult(OperatorResult::QUJING_OPERTOR_FAIL_NOT_ENOUGH_GOLD, 0);
  }
  // The drawn role replaces the one held before, whether it is better or not.
  const int role = m_accounts.escorts().drawRole();
  log("answered " + what + ": role " + std::to_string(role));
  sendEscortRole(role);
}

void GameSession::onEscortRefreshToTop(const core::ValueList&) {
  const std::string what = describe(Mod_Take_Bible::Vip_Refresh_To_Top);
  if (m_role.empty()) return log("refused " + what + ": no role");
  // A role that already has the top role is turned away before the charge, as it would get nothing
  // for its ingots.
  if (m_accounts.stats(m_role).vipLevel < kTopVip ||
      m_accounts.escorts().counters(m_role, serverSeconds()).nextRole == EscortStore::TOP_ROLE) {
    log("refused " + what + ": VIP level or role");
    return sendResult(OperatorResult::QUJING_OPERTOR_FAIL_TANGSENG, 0);
  }
  if (!spendIngots(kTopPrice, what)) {
    return sendResult(OperatorResult::QUJING_OPERTOR_FAIL_NOT_ENOUGH_GOLD, 0);
  }
  log("answered " + what);
  sendEscortRole(EscortStore::TOP_ROLE);
}

void GameSession::onEscortStart(const core::ValueList&) {
  const std::string what = describe(Mod_Take_Bible::START);
  const auto role = m_role.empty() ? std::nullopt : m_accounts.findByGuid(m_role);
  if (!role) return log("refused " + what + ": no role");
  EscortStore& escorts = m_accounts.escorts();
  EscortStore::Counters counters = escorts.counters(m_role, serverSeconds());
  // One run at a time: a second would be stored under the same GUID as the first.
  if (counters.escortsLeft <= 0 || escorts.run(m_role)) {
    log("refused " + what + ": no escort left or one under way");
    return sendResult(OperatorResult::GAME_OPERATOR_FAIL_BUSY, 0);
  }
  // The escort is used up at the start, so the message at the end of this method already shows one
  // fewer.
  counters.escortsLeft -= 1;
  escorts.putCounters(m_role, serverSeconds(), counters);
  countToday(DailyCountStore::ESCORT);
  // Name, level and role are fixed at the start. A later robbery fights the owner at this level,
  // even if the owner has risen since.
  const EscortStore::Run run{m_role,
                             role->name,
                             m_accounts.stats(m_role).level,
                             counters.nextRole,
                             serverSeconds() + EscortStore::roleTime(counters.nextRole),
                             0};
  escorts.putRun(run);
  log("answered " + what + ": role " + std::to_string(run.role));
  // Goes to the players online, since each of them may have the road open and may rob the new
  // runner.
  sendEscortChange(kJoin, m_role, run, true);
}

// Fights the runner named in the request and takes a share of the silver on a win. The checks come
// first and change nothing; once the fight has run, the robber's counters are stored whatever its
// outcome.
void GameSession::onEscortRob(const core::ValueList& values) {
  const std::string what = describe(Mod_Take_Bible::ROB_PLAYER);
  const auto role = m_role.empty() ? std::nullopt : m_accounts.findByGuid(m_role);
  if (!role) return log("refused " + what + ": no role");
  EscortStore& escorts = m_accounts.escorts();
  escorts.runs(serverSeconds());
  auto target = escorts.run(values.at(0).asText());
  EscortStore::Counters counters = escorts.counters(m_role, serverSeconds());
  // Writes the log line and sends the result code together, so that each refusal below also
  // reaches the client.
  const auto refuse = [&](int code, const std::string& why) {
    log("refused " + what + ": " + why);
    sendResult(code, 0);
  };
  // An unknown runner, the player's own run and a run whose time is up all give the same answer.
  if (!target || target->guid == m_role || target->endsAt <= serverSeconds()) {
    return refuse(OperatorResult::GAME_OPERATOR_FAIL_BUSY, "no such runner");
  }
  if (counters.robsLeft <= 0) {
    return refuse(OperatorResult::QUJING_OPERTOR_FAIL_NOT_ENOUGH_ROBTIMES, "no rob left");
  }
  if (coolDownLeft(counters, serverSeconds()) > 0) {
    return refuse(OperatorResult::QUJING_OPERTOR_FAIL_ROBTIME_CD, "in its cool-down");
  }
  // Limits how often one run can be robbed, by whichever player; the robber's own limit is
  // robsLeft.
  if (target->robbed >= EscortStore::MAX_ROBBED) {
    return refuse(OperatorResult::QUJING_OPERTOR_FAIL_BEROBBED_TOOMUCH, "robbed enough");
  }

  const RoleStats stats = m_accounts.stats(m_role);
  const FightScript::Side robber{
      m_role,
      role->name,
      1,
      {FightScript::player(m_role, role->modelId(), role->name, stats.level)}};
  // The owner's side is built from the run alone, so the owner need not be online.
  const FightScript::Side owner{
      target->guid,
      target->name,
      1,
      {FightScript::player(target->guid, kRunnerModel, target->name, target->level)}};
  const WarReportWriter::Fight fight = FightScript::run(robber, owner);
  const bool won = fight.winner == m_role;
  WarReportWriter::Outcome outcome;
  outcome.coins = won ? EscortStore::robMoney(*target) : 0;
  outcome.label = role->name + " vs " + target->name;
  outcome.data =
      "escort_" + std::to_string(serverSeconds()) + "_" + std::to_string(fight.actions.size());
  platform::ByteArray report = littleEndian();
  WarReportWriter::writeWar(report, fight, outcome);
  // A lost fight costs a rob and starts the cool-down just as a won one does.
  counters.robsLeft -= 1;
  counters.coolUntil = serverSeconds() + EscortStore::ROB_COOL_DOWN;
  escorts.putCounters(m_role, serverSeconds(), counters);
  if (won) {
    target->robbed += 1;
    // Writes the raised count back, so that the next robber is checked against it.
    escorts.putRun(*target);
    RoleStats richer = stats;
    richer.silver += EscortStore::robMoney(*target);
    m_accounts.setStats(m_role, richer);
    sendOwnDelta({{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_MONEY, richer.silver}});
  }
  log("answered " + what + " of " + target->guid + ": " + (won ? "won" : "lost"));
  sendFrame(mission::Mod_Mission::Fight_Monster.protocol_res, report);
  // Sent to the robber alone, with the victim's run as it now stands.
  sendEscortChange(kChange, m_role, *target, false);
}

void GameSession::onEscortSpeedUp(const core::ValueList& values) {
  const std::string what = describe(Mod_Take_Bible::Vip_Speed_Up);
  // The request names a runner, but only the player's own run can be sped up.
  if (m_role.empty() || values.at(0).asText() != m_role)
    return log("refused " + what + ": not the own run");
  auto run = m_accounts.escorts().run(m_role);
  // A run past its end is refused here, before ingots are spent on time that has already gone by.
  if (!run || run->endsAt <= serverSeconds()) return log("refused " + what + ": no run under way");
  if (m_accounts.stats(m_role).vipLevel < kSpeedUpVip) {
    log("refused " + what + ": VIP level");
    return sendResult(OperatorResult::GAME_OPERATOR_FAIL_BUSY, 0);
  }
  const int option = static_cast<int>(values.at(1).asInt());
  // Both options cost the same, and the charge comes after the checks of the run and the VIP
  // level.
  if (!spendIngots(kSpeedUpPrice, what)) {
    return sendResult(OperatorResult::QUJING_OPERTOR_FAIL_NOT_ENOUGH_GOLD, 0);
  }
  // Ten minutes or less to go also ends the run: with 500 or exactly 600 seconds left it is over
  // at once, with 601 left it goes on for 1 more second.
  if (option == kWhole || run->endsAt - kTenMinutes <= serverSeconds()) {
    log("answered " + what + ": the run ends");
    // The owner is paid through the same path as for a run that lasted its full time.
    return finishEscort(*run);
  }
  run->endsAt -= kTenMinutes;
  m_accounts.escorts().putRun(*run);
  log("answered " + what + ": ten minutes off");
  // Sent to the players online because the time left has changed on their view of the road too.
  sendEscortChange(kChange, m_role, *run, true);
}

}  // namespace devserver
