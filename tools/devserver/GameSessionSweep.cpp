// The sweep of module 14: a passed mission fought by the server round after round, its fight
// and clear awards pushed as timed updates.
#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "challenge/Mod_SaoDang.h"
#include "challenge/SaoDangData.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "items/SpecialItemEnum.h"
#include "platform/core/ByteArray.h"

namespace devserver {

namespace {

using challenge::Mod_SaoDang;
using challenge::SaoDangData;

// The time between two updates of a running sweep.
constexpr std::chrono::milliseconds kStep{400};
// A round pays in two parts: the fight gives 30 experience and 50 silver, the clear 100 silver.
// The role is credited with the sum, 30 and 150, at the clear.
constexpr int kFightExp = 30;
constexpr int kFightSilver = 50;
constexpr int kClearSilver = 100;

// The round field of a normal sweep's updates; the elite sweep sends none, since the client
// counts its rows by the awards.
std::optional<std::int32_t> roundOf(int kind, int round) {
  if (kind == SaoDangData::MODE_HERO) return std::nullopt;
  return round;
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::sweepHandlers() {
  return {{Mod_SaoDang::SAO_DANG_ACTION.protocol_req,
           {&Mod_SaoDang::SAO_DANG_ACTION, {}, &GameSession::onSweep}}};
}

// Handles stop, normal and elite requests. A start is checked for a running sweep, a passed
// mission and enough action points; then the run is stored in m_sweep and the timer carries it on
// through sweepStep.
void GameSession::onSweep(const core::ValueList& values) {
  // The module lists no action names, so the request is named here.
  const std::string what = std::string(Mod_SaoDang::NAME) + " SAO_DANG_ACTION";
  if (m_role.empty()) return log("refused " + what + " before a role");
  const int operation = static_cast<int>(values.at(0).asInt());
  const int mode = static_cast<int>(values.at(1).asInt());
  const int autoSell = static_cast<int>(values.at(2).asInt());
  const int mission = static_cast<int>(values.at(3).asInt());
  // Stop is handled before the start checks, since it needs neither a passed mission nor action
  // points.
  if (operation == SaoDangData::SAODANG_REQUEST_STOP) {
    if (!m_sweep) return log("answered nothing to " + what + " stop: no sweep runs");
    log("answered " + what + " stop of mission " + std::to_string(m_sweep->mission));
    return endSweep();
  }
  if (operation != SaoDangData::SAODANG_REQUEST_BEGIN &&
      operation != SaoDangData::SAODANG_REQUEST_ELITECOPYSCENE) {
    return log("answered nothing to " + what + " operation " + std::to_string(operation));
  }
  const int kind = operation == SaoDangData::SAODANG_REQUEST_BEGIN ? SaoDangData::MODE_NORMAL
                                                                   : SaoDangData::MODE_HERO;
  // Integer rounds that the present points can pay for; a remainder too small for a whole round is
  // dropped.
  const int affordable = static_cast<int>(m_actionPoints / SaoDangData::actionPointEachRound);
  // An elite sweep is one round. For a normal one, mode is itself the number of rounds unless it
  // is SAODANG_MODE_ALL: a mode of 5 with points for 2 gives 2 rounds.
  const int rounds = kind == SaoDangData::MODE_HERO          ? 1
                     : mode == SaoDangData::SAODANG_MODE_ALL ? affordable
                                                             : std::min(mode, affordable);
  SweepUpdateWriter::Update refused{.mode = kind, .stop = 1};
  if (m_sweep) {
    log("refused " + what + ": a sweep of mission " + std::to_string(m_sweep->mission) + " runs");
    return sendSweepUpdate(refused);
  }
  if (!m_accounts.missions().record(m_role, mission).passed) {
    log("refused " + what + ": mission " + std::to_string(mission) + " is not passed");
    return sendSweepUpdate(refused);
  }
  // Both tests are needed: the elite sweep has rounds fixed at 1 and fails only on affordable,
  // while a mode of 0 or less fails on rounds even with points to spare.
  if (rounds <= 0 || affordable <= 0) {
    log("refused " + what + ": " + std::to_string(m_actionPoints) + " action points");
    return sendSweepUpdate(refused);
  }
  // Starts at round 0 with the clear award not yet due, so the first step sends the fight award.
  m_sweep = SweepRun{kind, mission, rounds, 0, false};
  log("answered " + what + ": " + std::to_string(rounds) + " rounds of mission " +
      std::to_string(mission) + (kind == SaoDangData::MODE_HERO ? " (elite)" : ""));
  // The opening update carries the full number of rounds; 3 rounds then count down as 2, 1, 0 with
  // the clear awards. The auto-sell choice is reduced to 1 or 0 and echoed.
  sendSweepUpdate({.mode = kind,
                   .stop = 0,
                   .autoSell = autoSell == 1 ? 1 : 0,
                   .missionId = mission,
                   .remainCount = rounds,
                   .round = roundOf(kind, 0)});
  m_sweepTimer.expires_after(kStep);
  // The handler holds a weak pointer, so a pending wait does not keep a closed session alive. A
  // cancelled wait arrives with an error and is dropped.
  m_sweepTimer.async_wait([weak = weak_from_this()](std::error_code error) {
    const auto self = weak.lock();
    if (!error && self) self->sweepStep();
  });
}

// Runs half a round per call: the fight award first, the clear award on the next call. A round
// thus takes two steps of 400 ms, and 3 rounds end 2.4 s after the start.
void GameSession::sweepStep() {
  readClock();
  // A wait that had already expired when endSweep cancelled it can still arrive without an error;
  // this test drops it.
  if (!m_sweep) return;
  SweepRun& run = *m_sweep;
  const std::string role = m_role;
  if (!run.clearAwardNext) {
    run.clearAwardNext = true;
    sendSweepUpdate({.mode = run.kind,
                     .group = 1,
                     .round = roundOf(run.kind, run.round),
                     .award = SweepUpdateWriter::Award{
                         {{role, kFightExp}},
                         {{items::SpecialItemEnum::GIFT_PACK_OTHER_GIFT_MONEY, kFightSilver}}}});
  } else {
    // The whole cost and gain of a round are booked in this half. Stopping after the fight award
    // leaves points, silver and experience unchanged.
    run.clearAwardNext = false;
    --run.roundsLeft;
    m_actionPoints -= SaoDangData::actionPointEachRound;
    RoleStats stats = m_accounts.stats(role);
    stats.silver += kFightSilver + kClearSilver;
    stats.exp += kFightExp;
    m_accounts.setStats(role, stats);
    m_accounts.sweeps().addRound(role, run.kind, run.mission, kFightSilver + kClearSilver);
    sendSweepUpdate(
        {.mode = run.kind,
         .group = SaoDangData::GROUP_END,
         .missionId = run.mission,
         .remainCount = run.roundsLeft,
         .round = roundOf(run.kind, run.round),
         .award = SweepUpdateWriter::Award{
             {}, {{items::SpecialItemEnum::GIFT_PACK_OTHER_GIFT_MONEY, kClearSilver}}}});
    using Attr = character::PlayerDetailAttrEnum;
    platform::ByteArray delta;
    delta.setEndian(platform::Endian::Little);
    // Sends the new totals rather than the gains, so it must follow the changes to the points and
    // the stats.
    character::PlayerDetailDelta::write(delta, role,
                                        {{Attr::ACTION_POINT, m_actionPoints},
                                         {Attr::HUMAN_DETAIL_ATTR_MONEY, stats.silver},
                                         {Attr::EXP, stats.exp}});
    sendFrame(character::Mod_Player::Get_Player_Detail.protocol_res, delta);
    log("swept round " + std::to_string(run.round + 1) + " of mission " +
        std::to_string(run.mission) + ", " + std::to_string(m_actionPoints) +
        " action points left");
    ++run.round;
    // The points are tested again after the round is paid, so a round does not start without its
    // cost in hand.
    if (run.roundsLeft <= 0 || m_actionPoints < SaoDangData::actionPointEachRound) {
      // endSweep destroys the run that the reference points to, so nothing may use it afterwards.
      return endSweep();
    }
  }
  m_sweepTimer.expires_after(kStep);
  m_sweepTimer.async_wait([weak = weak_from_this()](std::error_code error) {
    const auto self = weak.lock();
    if (!error && self) self->sweepStep();
  });
}

// Shared by the stop request and the last round; without a sweep it does nothing. The kind is
// copied first because the closing update needs it after the reset.
void GameSession::endSweep() {
  if (!m_sweep) return;
  const int kind = m_sweep->kind;
  m_sweep.reset();
  m_sweepTimer.cancel();
  sendSweepUpdate({.mode = kind, .stop = 1});
}

void GameSession::sendSweepUpdate(const SweepUpdateWriter::Update& update) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  SweepUpdateWriter::write(body, update);
  sendFrame(Mod_SaoDang::SAO_DANG_UPDATE.protocol_res, body);
}

}  // namespace devserver
