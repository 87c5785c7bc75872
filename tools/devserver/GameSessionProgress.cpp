// Research of the development server's game session: entering the science museum, learning,
// upgrading and speeding up technologies and formations through the research queue; the daily
// guide's counts; the table of the progress helpers' requests.
#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <utility>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/FormationStore.h"
#include "devserver/GameSession.h"
#include "devserver/ProgressStore.h"
#include "devserver/QueueBoard.h"
#include "platform/core/ByteArray.h"
#include "progress/Mod_HeLuo.h"
#include "progress/Mod_MiJi.h"

namespace devserver {

namespace {

using character::Mod_Home;
using character::Mod_Player;
using core::OperatorResult;

constexpr int kResearchQueue = QueueBoard::RESEARCH_QUEUE;
// The full technology list has this many entries, with ids from 0, whether or not the store knows
// each id.
constexpr int kTechCount = 8;
// Stands in the id field of an update to say that the whole list follows instead of one entry.
constexpr int kAll = -1;
constexpr int kLearn = 0;
constexpr int kUpgrade = 1;
constexpr int kSpeedUp = 2;
// Formations number their operations differently from technologies: 1 speeds a formation up but
// upgrades a technology.
constexpr int kFormationUpgrade = 0;
constexpr int kFormationSpeedUp = 1;
constexpr std::int64_t kSecondsPerMinute = 60;

// An end in the past gives 0, and so does the stored end of 0 that means nothing runs. Without the
// lower bound a negative difference would wrap to a huge unsigned number.
std::uint32_t secondsUntil(std::int64_t endsAt, std::int64_t at) {
  return static_cast<std::uint32_t>(std::max<std::int64_t>(0, endsAt - at));
}

std::uint32_t secondsLeft(const ProgressStore::Tech& tech, std::int64_t at) {
  return secondsUntil(tech.endsAt, at);
}

// Rounds up to started minutes, which is also the speed-up price in ingots: 0 seconds give 0, 1
// and 60 give 1, 61 gives 2.
int minutesUp(std::uint32_t seconds) {
  return static_cast<int>((seconds + kSecondsPerMinute - 1) / kSecondsPerMinute);
}

platform::ByteArray littleEndian() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  return body;
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::progressHandlers() {
  return {
      {Mod_Home::TECHNOLOGY_ACTION.protocol_req,
       {&Mod_Home::TECHNOLOGY_ACTION, {}, &GameSession::onTechnologyAction}},
      {Mod_Home::DEPLOY_ACTION.protocol_req,
       {&Mod_Home::DEPLOY_ACTION, {}, &GameSession::onDeployAction}},
      {Mod_Player::ZHAO_CAI_ACTION.protocol_req,
       {&Mod_Player::ZHAO_CAI_ACTION, {}, &GameSession::onZhaoCai}},
      {progress::Mod_HeLuo::GetAward.protocol_req,
       {&progress::Mod_HeLuo::GetAward, {}, &GameSession::onGetAward}},
      {progress::Mod_MiJi::REQUEST_DATA.protocol_req,
       {&progress::Mod_MiJi::REQUEST_DATA, {}, &GameSession::onGuideCounts}},
  };
}

// Writes six pairs of used and allowed counts without any ids, so the client can tell them apart
// by position alone and their order must stay.
void GameSession::onGuideCounts(const core::ValueList&) {
  if (m_role.empty()) return log("refused " + describe(progress::Mod_MiJi::REQUEST_DATA));
  // `buyActionPointTimes` of the stand-in Vips rows, and the allowances of the exp pool, the
  // tower, the escort, the arena and the dice board's action points.
  constexpr std::array<int, 6> kPowerBuysByVip{2, 4, 6, 8, 10, 12};
  // The dice board's purchases are not counted: 0 of them.
  constexpr std::pair<std::optional<DailyCountStore::Kind>, int> kCounted[] = {
      {DailyCountStore::POOL, 3},
      {DailyCountStore::TOWER, 10},
      {DailyCountStore::ESCORT, 4},
      {DailyCountStore::ARENA, 15},
      {std::nullopt, 5}};
  // Keeps the index inside the table of six: VIP 3 reads 8, and a level above 5 reads the last
  // entry, 12.
  const int vip = std::clamp(m_accounts.stats(m_role).vipLevel, 0, 5);
  platform::ByteArray body = littleEndian();
  // This count is kept in the session itself, while the other counted activities come from the
  // daily store.
  body.writeInt(static_cast<std::int32_t>(m_powerBuys));
  body.writeInt(kPowerBuysByVip[static_cast<std::size_t>(vip)]);
  for (const auto& [kind, allowed] : kCounted) {
    body.writeInt(kind ? m_accounts.dailyCounts().count(m_role, *kind, serverDay()) : 0);
    body.writeInt(allowed);
  }
  log("answered " + describe(progress::Mod_MiJi::REQUEST_DATA));
  sendFrame(progress::Mod_MiJi::REQUEST_DATA.protocol_res, body);
}

// Files the count under the server's current day, the same key onGuideCounts reads with, so the
// two have to keep using the same day number.
void GameSession::countToday(DailyCountStore::Kind kind) {
  m_accounts.dailyCounts().add(m_role, kind, serverDay());
  log("counted activity " + std::to_string(kind) + " of " + m_role + " today");
}

// Writes the marker and then the seconds left and the level of each id in ascending order. Neither
// ids nor a count go with the entries, so a technology missing from the store must still be
// written, as two zeros.
void GameSession::sendTechnologies(std::int64_t at) {
  const auto techs = m_accounts.progress().techs(m_role);
  platform::ByteArray body = littleEndian();
  body.writeInt(kAll);
  for (int id = 0; id < kTechCount; ++id) {
    const auto found = techs.find(id);
    body.writeUnsignedInt(found == techs.end() ? 0 : secondsLeft(found->second, at));
    body.writeInt(found == techs.end() ? 0 : found->second.level);
  }
  sendFrame(Mod_Home::TECHNOLOGY_UPDATE.protocol_res, body);
}

// Reads the technology back from the store, so a changed one has to be saved before this is
// called. The id must be one the store lists, since at() does not accept a missing key.
void GameSession::sendTechnology(int id, std::int64_t at) {
  const ProgressStore::Tech tech = m_accounts.progress().techs(m_role).at(id);
  platform::ByteArray body = littleEndian();
  body.writeInt(id);
  body.writeUnsignedInt(secondsLeft(tech, at));
  body.writeInt(tech.level);
  sendFrame(Mod_Home::TECHNOLOGY_UPDATE.protocol_res, body);
}

void GameSession::enterScienceMuseum() {
  log("answered " + describe(Mod_Home::ENTER_BUILDING) + " of the science museum of " + m_role);
  sendHomeResult(OperatorResult::ENTER_CAVE_BUILDING_SUCCESS);
  // Ends whatever has run out before the lists are built, so they carry the new levels, and arms
  // the timer for research that still runs.
  finishResearch();
  // One time for both lists keeps their remaining seconds consistent with each other.
  const std::int64_t at = serverSeconds();
  sendTechnologies(at);
  sendFormationUpdate(kAll, at);
  // The research queue opens with the museum: the HUD shows no unopened queue to open.
  if (m_queues.open(kResearchQueue)) sendQueues();
}

// Learning and upgrading take the same path: they only set an end time. The level itself is raised
// in finishResearch, which a speed-up reaches by moving the end to now.
void GameSession::onTechnologyAction(const core::ValueList& values) {
  const int operation = static_cast<int>(values.at(0).asInt());
  const int id = static_cast<int>(values.at(1).asInt());
  const std::string what = describe(Mod_Home::TECHNOLOGY_ACTION) + " " + std::to_string(operation) +
                           " of technology " + std::to_string(id);
  // The range check has to come before the lookup below, which needs an existing id. Such a
  // request is logged and gets no result frame.
  if (m_role.empty() || id < ProgressStore::FIRST_TECH || id > ProgressStore::LAST_TECH) {
    return log("refused " + what);
  }
  ProgressStore& store = m_accounts.progress();
  ProgressStore::Tech tech = store.techs(m_role).at(id);
  const std::int64_t at = serverSeconds();
  const std::uint32_t left = secondsLeft(tech, at);
  if (operation == kSpeedUp) {
    const int price = minutesUp(left);
    // Nothing is charged when no time is left, which covers both an idle technology and one that
    // has just run out.
    if (left == 0) return log("refused " + what + ": no upgrade runs");
    // A failed charge leaves the technology and the queue as they were. With 90 seconds left the
    // price is 2 ingots.
    if (!chargeIngots(price, what)) return;
    // The end becomes now, not 0: finishResearch reads 0 as nothing running and would skip the
    // technology, losing the paid level. An end equal to the current time counts as reached.
    tech.endsAt = at;
    store.setTech(m_role, id, tech);
    m_queues.accelerate(kResearchQueue);
    log("answered " + what + " for " + std::to_string(price) + " ingots");
    finishResearch();
    return sendQueues();
  }
  if (operation != kLearn && operation != kUpgrade) return log("refused " + what);
  // The first reason that applies is the one reported. A technology that is itself running is
  // named as such before the occupied queue is considered, and the level cap comes before the
  // player's level.
  const int code = left > 0                                 ? OperatorResult::TECH_IN_LEVEL_UP
                   : tech.level >= ProgressStore::MAX_LEVEL ? OperatorResult::TECH_LEVEL_UP_MAXLEVEL
                   : m_accounts.stats(m_role).level < ProgressStore::openLevel(id)
                       ? OperatorResult::TECH_LEVEL_UP_LACK_PLAYERLEVEL
                   : !m_queues.isFree(kResearchQueue) ? OperatorResult::TECH_LEVEL_UP_FULL_QUEQUE
                                                      : OperatorResult::TECH_LEVEL_UP_BEGIN;
  if (code != OperatorResult::TECH_LEVEL_UP_BEGIN) {
    log("refused " + what + " with " + std::to_string(code));
    return sendResult(code, 0);
  }
  const int seconds = ProgressStore::upgradeSeconds(tech.level);
  // Only the end is stored here; the level stays the old one until the time is up, so the update
  // below shows the old level with the seconds left.
  tech.endsAt = at + seconds;
  store.setTech(m_role, id, tech);
  m_queues.startCooling(kResearchQueue, std::chrono::seconds(seconds));
  log("answered " + what + ": level " + std::to_string(tech.level + 1) + " in " +
      std::to_string(seconds) + " seconds");
  sendResult(code, 0);
  sendTechnology(id, at);
  sendQueues();
  // Nothing new is due yet as a rule; the call is needed because it arms the timer that will end
  // this upgrade.
  finishResearch();
}

// The whole list has a count after the marker, a single formation has none. For formation 3 the
// body is 3, then 3 again, its level and its seconds left.
void GameSession::sendFormationUpdate(int id, std::int64_t at) {
  const std::vector<StoredFormation> formations = m_accounts.formations().list(m_role);
  platform::ByteArray body = littleEndian();
  body.writeInt(id);
  if (id == kAll) body.writeInt(static_cast<std::int32_t>(formations.size()));
  for (const StoredFormation& formation : formations) {
    if (id != kAll && formation.id != id) continue;
    body.writeInt(formation.id);
    body.writeInt(formation.level);
    body.writeUnsignedInt(
        secondsUntil(m_accounts.progress().formationEnd(m_role, formation.id), at));
  }
  sendFrame(Mod_Home::DEPLOY_UPDATE.protocol_res, body);
}

// Follows the course of onTechnologyAction, with a price in beads for the upgrade and ingots for
// the speed-up.
void GameSession::onDeployAction(const core::ValueList& values) {
  const int operation = static_cast<int>(values.at(0).asInt());
  const int id = static_cast<int>(values.at(1).asInt());
  const std::string what = describe(Mod_Home::DEPLOY_ACTION) + " " + std::to_string(operation) +
                           " of formation " + std::to_string(id);
  if (m_role.empty() || (operation != kFormationUpgrade && operation != kFormationSpeedUp)) {
    return log("refused " + what);
  }
  // An unknown formation is answered with a result code, unlike an unknown technology, which is
  // just logged. The check also protects the index into the list further down.
  if (id < 1 || id > FormationStore::FORMATIONS) {
    log("refused " + what + ": no such formation");
    return sendResult(OperatorResult::MATRIX_LEVEL_UP_NOMATRIX, 0);
  }
  ProgressStore& store = m_accounts.progress();
  const std::int64_t at = serverSeconds();
  const std::uint32_t left = secondsUntil(store.formationEnd(m_role, id), at);
  if (operation == kFormationSpeedUp) {
    if (left == 0) return log("refused " + what + ": no upgrade runs");
    const int price = minutesUp(left);
    if (!chargeIngots(price, what)) return;
    // As with technologies, the end is set to now so that finishResearch still sees an upgrade to
    // complete; 0 would cancel it without the level.
    store.setFormationEnd(m_role, id, at);
    m_queues.accelerate(kResearchQueue);
    log("answered " + what + " for " + std::to_string(price) + " ingots");
    finishResearch();
    return sendQueues();
  }
  // Relies on the list holding the formations in id order from 1, without gaps: formation 3 is
  // read at index 2.
  const int level = m_accounts.formations().list(m_role)[static_cast<std::size_t>(id - 1)].level;
  const auto beads = beadCounts();
  const int cost = ProgressStore::formationBeads(level + 1);
  // The cost is due in each bead type, so a single type below it is enough to refuse. With a cost
  // of 5, counts of 9 and 4 are short.
  const bool beadsShort =
      std::any_of(beads.begin(), beads.end(), [cost](std::int64_t count) { return count < cost; });
  // Checked in order, and the first reason found is sent. Missing beads are reported before an
  // occupied queue.
  const int code = left > 0 ? OperatorResult::MATRIX_LEVEL_UP_TIME
                   : level >= ProgressStore::MAX_FORMATION_LEVEL
                       ? OperatorResult::MATRIX_LEVEL_UP_LEVEL_MAX
                   : m_accounts.stats(m_role).level < ProgressStore::formationOpenLevel(id)
                       ? OperatorResult::MATRIX_LEVEL_UP_LEVEL_LIMIT
                   : beadsShort                       ? OperatorResult::MATRIX_LEVEL_UP_LACK_MONEY
                   : !m_queues.isFree(kResearchQueue) ? OperatorResult::MATRIX_LEVEL_UP_FULL_QUEQUE
                                                      : OperatorResult::MATRIX_LEVEL_UP_BEGIN;
  if (code != OperatorResult::MATRIX_LEVEL_UP_BEGIN) {
    log("refused " + what + " with " + std::to_string(code));
    return sendResult(code, 0);
  }
  // Runs only after all checks have passed, so a refused upgrade costs no beads. Each type pays
  // the full cost.
  for (int type = 0; type < static_cast<int>(beads.size()); ++type) addBeads(type, -cost);
  // Takes the level being reached, whereas upgradeSeconds for technologies is given the current
  // level.
  const int seconds = ProgressStore::formationSeconds(level + 1);
  store.setFormationEnd(m_role, id, at + seconds);
  m_queues.startCooling(kResearchQueue, std::chrono::seconds(seconds));
  log("answered " + what + ": level " + std::to_string(level + 1) + " in " +
      std::to_string(seconds) + " seconds");
  sendResult(code, 0);
  sendBeads();
  sendFormationUpdate(id, at);
  sendDeployList("pushed ");
  sendQueues();
  // Arms the timer for the new end, as the upgrade has no other trigger while the client stays
  // idle.
  finishResearch();
}

// Completes all running research by moving its ends to now; finishResearch then raises the levels
// and sends the updates, so both ways of ending share one path.
void GameSession::endResearchNow() {
  if (m_role.empty()) return;
  ProgressStore& store = m_accounts.progress();
  const std::int64_t at = serverSeconds();
  for (auto [id, tech] : store.techs(m_role)) {
    // Also skips an end of 0. Setting that to now would make finishResearch raise a technology
    // that was never being upgraded.
    if (tech.endsAt <= at) continue;
    tech.endsAt = at;
    store.setTech(m_role, id, tech);
  }
  for (int id = 1; id <= FormationStore::FORMATIONS; ++id) {
    if (store.formationEnd(m_role, id) > at) store.setFormationEnd(m_role, id, at);
  }
  finishResearch();
}

// The one place where levels rise. It goes through technologies and formations, completes those
// whose end has come and arms a timer for the earliest end still ahead. Calling it at any time
// does no harm, because a completed entry has its end cleared and is passed over the next time.
void GameSession::finishResearch() {
  if (m_role.empty()) return;
  ProgressStore& store = m_accounts.progress();
  const std::int64_t at = serverSeconds();
  // The earliest end still ahead, shared by both loops; 0 means none was found. Ends at 500 and
  // 300 leave 300.
  std::int64_t next = 0;
  for (auto [id, tech] : store.techs(m_role)) {
    if (tech.endsAt == 0) continue;
    if (tech.endsAt > at) {
      next = next == 0 ? tech.endsAt : std::min(next, tech.endsAt);
      continue;
    }
    // The cap keeps the level in range even if the stored one is already the highest.
    tech.level = std::min(tech.level + 1, ProgressStore::MAX_LEVEL);
    // Marks the technology idle. If the old end stayed, the next call would raise the level again.
    tech.endsAt = 0;
    // Has to precede sendTechnology, which reads the level and the end from the store.
    store.setTech(m_role, id, tech);
    log("finished technology " + std::to_string(id) + " of " + m_role + " at level " +
        std::to_string(tech.level));
    sendResult(OperatorResult::TECH_LEVEL_UP_SUCCESS, 0);
    sendTechnology(id, at);
  }
  for (StoredFormation formation : m_accounts.formations().list(m_role)) {
    const std::int64_t endsAt = store.formationEnd(m_role, formation.id);
    if (endsAt == 0) continue;
    if (endsAt > at) {
      next = next == 0 ? endsAt : std::min(next, endsAt);
      continue;
    }
    formation.level = std::min(formation.level + 1, ProgressStore::MAX_FORMATION_LEVEL);
    // Level and end live in two stores, and both are written before the updates below, which read
    // them back.
    m_accounts.formations().put(m_role, formation);
    store.setFormationEnd(m_role, formation.id, 0);
    log("finished formation " + std::to_string(formation.id) + " of " + m_role + " at level " +
        std::to_string(formation.level));
    sendResult(OperatorResult::MATRIX_LEVEL_UP_SUCCESS, 0);
    sendFormationUpdate(formation.id, at);
    sendDeployList("pushed ");
  }
  // A wait armed earlier may still run after a speed-up; when it fires, it finds nothing due and
  // ends here too.
  if (next == 0) return;
  if (!m_researchEnd) m_researchEnd = std::make_unique<asio::steady_timer>(m_socket.get_executor());
  // Setting a new expiry cancels a pending wait, so one timer serves all research. The duration is
  // positive, since next was taken only from ends later than at.
  m_researchEnd->expires_after(std::chrono::seconds(next - at));
  // The handler holds the session weakly, so a wait of hours does not keep a closed session alive.
  // A cancelled wait arrives with an error and does nothing. A regular one calls finishResearch
  // again, which arms the wait for the following end.
  m_researchEnd->async_wait([weak = weak_from_this()](std::error_code error) {
    const auto self = weak.lock();
    if (error || !self) return;
    self->readClock();
    self->finishResearch();
  });
}

}  // namespace devserver
