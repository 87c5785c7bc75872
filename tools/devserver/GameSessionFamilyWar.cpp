// The family war of module 23: the sign-up, the bracket, the bets and the record, the war
// status of module 19, and the war scene with its pair, guardians, clock, fights, revives and
// reward; the scene's entry, fights and leaving share requests 125, 102, 400 and 126 with the
// missions and the towns.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyRules.h"
#include "devserver/FamilyStore.h"
#include "devserver/FamilyWarStore.h"
#include "devserver/FightScript.h"
#include "devserver/GameSession.h"
#include "devserver/LittleEndian.h"
#include "devserver/OnlinePlayers.h"
#include "devserver/Towns.h"
#include "devserver/WarReportWriter.h"
#include "family/Family.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"
#include "familywar/FamilyWarActivityEnum.h"
#include "familywar/Mod_FamilyWar.h"
#include "mission/Mod_Mission.h"
#include "scene/ObjectEnum.h"
#include "timedevent/Mod_Boss.h"
#include "town/Mod_Npc.h"

namespace devserver {

namespace {

using core::DataUtils;
using family::FamilyEnum;
using familywar::Mod_FamilyWar;
using Activity = familywar::FamilyWarActivityEnum;
using Attr = character::PlayerDetailAttrEnum;
using War = FamilyWarStore;

// A phase lasts this long as the activity state tells it; a fight phase prepares first and
// fights the rest.
constexpr std::int64_t kPhaseSeconds = 1800;
// This stretch is part of kPhaseSeconds, not added to it: 1800 seconds hold 30 of preparation and
// 1770 of war.
constexpr std::int64_t kPrepareSeconds = 30;
constexpr std::int64_t kReviveIngots = 10;
constexpr int kReviveSeconds = 30;
constexpr std::size_t kRewardBytes = 256;
// Zero means opposite things in the two entry answers: in the reply to the preparation it refuses,
// while in the reply to the town entry it admits. Keep the constants apart, even though kRefused
// and kAdmitted share a value.
constexpr int kRefused = 0;
constexpr int kAdmitted = 0;
constexpr int kNotAdmitted = 1;
// Where each side of a pair starts in the war scene (design units): the left family, then the
// right, each before its guardian on the battlefield's floor (2500 wide, guardians at 200 and
// 2300).
constexpr std::array<std::pair<double, double>, 2> kStarts{{{400, 450}, {2100, 450}}};
// The pairs' scenes among the towns: one a round and pair, apart from every town's id.
constexpr int kSceneBase = 900000;
// The second family signed with a family that signs alone: the seeded player's.
constexpr std::string_view kSeededFamily = "00000000000000f2";
constexpr std::string_view kSeededFamilyName = "白虎堂";
constexpr const char* kGuardianName = "守护神兽";
constexpr int kGuardianLevel = 20;
constexpr const char* kWinText = "家族战胜利！本家族晋级下一轮。";
constexpr const char* kLoseText = "家族战失败，本家族止步本轮。";
// The status request is not among the family table's described records.
constexpr const char* kStatusName = "Mod_Family(module:19), FamilyWarStatusRequest(action:33)";

void writeGuid(platform::ByteArray& body, const std::string& guid) {
  DataUtils::write(DataUtils::GuidUtil, guid, body);
}

// Writes a text as a field of exactly `width` bytes, so the fields after it keep their place
// whatever the text's length. The converted array is a temporary that lives until the end of the
// statement, long enough for the copy.
void writeText(platform::ByteArray& body, const std::string& text, std::size_t width) {
  body.writeBytes(DataUtils::transStrToByteArray(text, width).data(), width);
}

// The war clock of a fight phase set at `set`: seconds until the war starts, seconds of war
// left.
std::pair<std::int64_t, std::int64_t> warClock(War& war, std::int64_t now) {
  // Outside a fight phase both numbers are 0, which callers read as no war under way. Ten seconds
  // after the phase was set the result is {20, 1770}, after 100 seconds {0, 1700}, and from 1800
  // seconds on {0, 0}.
  if (!War::isFighting(war.phase())) return {0, 0};
  const std::int64_t elapsed = now - war.phaseSet();
  const std::int64_t prepare = std::max<std::int64_t>(0, kPrepareSeconds - elapsed);
  // While the preparation runs, the war's own time stands still at its full 1770 seconds; it
  // starts to fall once the preparation reaches 0.
  const std::int64_t left = prepare > 0 ? kPhaseSeconds - kPrepareSeconds
                                        : std::max<std::int64_t>(0, kPhaseSeconds - elapsed);
  return {prepare, left};
}

// 904: the seconds left of a death's countdown, 0 for standing again.
platform::ByteArray rebirthBody(int seconds) {
  platform::ByteArray body = littleEndian();
  body.writeInt(seconds);
  return body;
}

// A pot as its field holds it: larger ones stay at the field's top.
std::uint32_t asPot(std::int64_t amount) {
  // Negative amounts become 0, and the clamp is done in 64 bits before the cast, so a huge pot
  // does not wrap round to a small number.
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(amount, 0, UINT32_MAX));
}

// Returns a reference into the given pair, so the pair must outlive its use. The family is
// expected to be one of the two; a GUID that is neither gets `a`.
const std::string& otherOf(const War::Pair& pair, const std::string& family) {
  return pair.a == family ? pair.b : pair.a;
}

}  // namespace

// Besides the war module's own requests, this table takes the status request of the family module
// and the revive request of the boss module. onRevive therefore has to tell the boss town and the
// war scene apart itself.
std::map<int, GameSession::Handler> GameSession::familyWarHandlers() {
  return {
      {Mod_FamilyWar::FAMILY_WAR_OPERATE.protocol_req,
       {&Mod_FamilyWar::FAMILY_WAR_OPERATE, {}, &GameSession::onFamilyWarOperate}},
      {family::Mod_Family::FamilyWarStatusRequest.protocol_req,
       {&family::Mod_Family::FamilyWarStatusRequest, {}, &GameSession::onFamilyWarStatus}},
      {Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO.protocol_req,
       {&Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO, {}, &GameSession::onViewGuess}},
      {Mod_FamilyWar::FAMILY_WAR_GUESS.protocol_req,
       {&Mod_FamilyWar::FAMILY_WAR_GUESS, {}, &GameSession::onGuess}},
      {Mod_FamilyWar::FAMILY_WAR_RECORD.protocol_req,
       {&Mod_FamilyWar::FAMILY_WAR_RECORD, {}, &GameSession::onBetRecord}},
      {Mod_FamilyWar::FAMILY_LIST.protocol_req,
       {&Mod_FamilyWar::FAMILY_LIST, {}, &GameSession::onWarFamilyList}},
      {timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH.protocol_req,
       {&timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH, {}, &GameSession::onRevive}},
  };
}

// Works from the store and the time it is given, without using the session's role, so the same
// body can go to everyone online.
platform::ByteArray GameSession::warStateBody(War& war, std::int64_t now) {
  const int phase = war.phase();
  const int state = phase == War::SIGN_PHASE ? Activity::SIGN
                    : War::isBetting(phase)  ? Activity::BETTING
                    : War::isFighting(phase) ? Activity::WAR
                                             : Activity::FINISH;
  // The time left is measured from the moment the phase was set: 600 seconds into it, 1200 remain.
  // An overrun phase reports 0 instead of a negative number, and a finished war has no time to
  // tell.
  const std::int64_t left = state == Activity::FINISH
                                ? 0
                                : std::max<std::int64_t>(0, war.phaseSet() + kPhaseSeconds - now);
  platform::ByteArray body = littleEndian();
  body.writeInt(state);
  body.writeInt(static_cast<std::int32_t>(left));
  return body;
}

void GameSession::setFamilyWarPhase(Accounts& accounts, OnlinePlayers& online, std::int64_t now,
                                    int phase) {
  // The phase must be stored before the body is built, because warStateBody reads both the phase
  // and its start from the store.
  accounts.familyWar().setPhase(phase, now);
  online.sendToAll(Mod_FamilyWar::FAMILY_WAR_ACT_CLICK.protocol_res,
                   warStateBody(accounts.familyWar(), now));
  // The war's activities, sign-up (3) to the last round's fight (13).
  pushTimedActivities(accounts, online, now, 3, 3 + FamilyWarStore::LAST_PHASE);
}

// Dates the phase 30 seconds back, so warClock sees the preparation as already over: right after
// the call it gives {0, 1770} for a fight phase. Unlike setFamilyWarPhase, this pushes nothing to
// the players.
void GameSession::startFamilyWarPhase(Accounts& accounts, std::int64_t now, int phase) {
  accounts.familyWar().setPhase(phase, now - kPrepareSeconds);
}

void GameSession::sendWarResult(int code) {
  log("answered " + describe(Mod_FamilyWar::FAMILY_WAR_OPERATE) + ": result " +
      std::to_string(code));
  sendReply(Mod_FamilyWar::FAMILY_WAR_OPERATE.protocol_res, {DataUtils::IntUtil}, {code});
}

void GameSession::onFamilyWarOperate(const core::ValueList& values) {
  familyWarOperate(static_cast<int>(values.at(0).asInt()));
}

// The flag takes the same Activity values that warStateBody sends out as the state, so one
// operation request signs up, opens the bracket or enters the war depending on it.
void GameSession::familyWarOperate(int flag) {
  if (m_role.empty()) return log("refused the family war operation " + std::to_string(flag));
  switch (flag) {
    case Activity::SIGN:
      return familyWarSignUp();
    case Activity::BETTING:
      return sendBracket();
    case Activity::WAR:
      return familyWarEnter();
    case Activity::FINISH:
      return sendWarResult(FamilyEnum::FAMILY_WAR_ERROR_OVER);
    default:
      return log("refused the family war operation " + std::to_string(flag));
  }
}

void GameSession::familyWarSignUp() {
  War& war = m_accounts.familyWar();
  const auto own = m_accounts.families().memberOf(m_role);
  // Signing up is the leader's alone. This is checked before the phase, so another member gets the
  // same refusal in every phase.
  if (!own || own->post != family::Family::LEADER) {
    return sendWarResult(FamilyEnum::FAMILY_SIGN_ERROR_NOT_VERIFY);
  }
  // Outside the sign-up the refusal tells two cases apart: no war at all answers that it is over,
  // any other phase that it has already started.
  const int phase = war.phase();
  if (phase != War::SIGN_PHASE) {
    return sendWarResult(phase == War::NO_PHASE ? FamilyEnum::FAMILY_WAR_ERROR_OVER
                                                : FamilyEnum::FAMILY_WAR_ERROR_START);
  }
  // signUp reports false for a family already on the list, which ends here and so does not reach
  // the seeding below.
  if (!war.signUp(own->family)) return sendWarResult(FamilyEnum::FAMILY_SIGN_ERROR_HASIGNED);
  seedWarOpponent();
  sendWarResult(FamilyEnum::FAMILY_WAR_SIGN_SUC);
}

void GameSession::seedWarOpponent() {
  War& war = m_accounts.familyWar();
  // Runs just after a sign-up, so a count of 1 means the new family stands alone. With two or more
  // entries there is already an opponent and nothing is added.
  if (war.entries().size() != 1) return;
  FamilyStore& families = m_accounts.families();
  // The seeded family is created once; later wars find it by its GUID and go straight to the
  // sign-up. If another family holds its name, neither the family nor the entry is made, and the
  // one that signed stays alone on the list.
  if (!families.family(kSeededFamily)) {
    if (families.familyByName(kSeededFamilyName)) {
      return log("seeded no war opponent: the name " + std::string(kSeededFamilyName) +
                 " is taken");
    }
    FamilyStore::Family seeded;
    seeded.guid = kSeededFamily;
    seeded.name = kSeededFamilyName;
    seeded.leader = SEEDED_GUID;
    seeded.creator = SEEDED_GUID;
    seeded.created = serverSeconds();
    families.save(seeded);
    // The family names SEEDED_GUID as its leader, and the member record must say the same, since
    // posts and membership are looked up through the member and not through the family.
    FamilyStore::Member leader;
    leader.role = SEEDED_GUID;
    leader.family = seeded.guid;
    leader.post = family::Family::LEADER;
    leader.joined = seeded.created;
    families.saveMember(leader);
  }
  war.signUp(kSeededFamily);
  log("signed the seeded family " + std::string(kSeededFamily) + " for the family war");
}

void GameSession::sendBracket() {
  War& war = m_accounts.familyWar();
  const int phase = war.phase();
  const int round = War::roundOf(phase);
  const std::vector<War::Entry> entries = war.entries();
  platform::ByteArray body = littleEndian();
  // Tells the client whether this role has already bet in the current round. onGuess sends the
  // bracket again after a bet to turn this byte to 1.
  body.writeByte(round > 0 && war.bet(m_role, round) ? 1 : 0);
  body.writeInt(phase);
  body.writeInt(static_cast<std::int32_t>(entries.size()));
  // The count is already written, so each entry must produce its record. A family that the store
  // no longer finds is sent with an empty name and logo 1 instead of being skipped, which would
  // shift all that follows.
  for (const War::Entry& entry : entries) {
    const auto family = m_accounts.families().family(entry.family);
    writeGuid(body, entry.family);
    writeText(body, family ? family->name : std::string(), DataUtils::SIZE32);
    body.writeInt(family ? family->logo : 1);
    body.writeInt(entry.wins);
  }
  log("pushed Mod_FamilyWar FAMILY_WAR_BETTING_INFO: phase " + std::to_string(phase) + ", " +
      std::to_string(entries.size()) + " families");
  sendFrame(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO.protocol_res, body);
}

// Returns 0 when the role's family may fight now, otherwise the code for the refusal. `pair` is
// filled only on 0, while `round` may already be set on a refusal, so callers must test the result
// before using either. The preparation, the entry and the enter operation all share this check.
int GameSession::warRefusal(War::Pair& pair, int& round) {
  War& war = m_accounts.familyWar();
  const int phase = war.phase();
  if (phase == War::NO_PHASE) return FamilyEnum::FAMILY_WAR_ERROR_OVER;
  if (!War::isFighting(phase)) return FamilyEnum::FAMILY_WAR_ERROR_START;
  const auto own = m_accounts.families().memberOf(m_role);
  // The membership is tested first because the entry lookup reads through it.
  if (!own || !war.entry(own->family)) return FamilyEnum::FAMILY_WAR_ERROR_NOTSIGN;
  round = War::roundOf(phase);
  const auto found = war.pairOf(own->family, round);
  // A signed family without a pair in this round is told it has lost. A pair whose second side is
  // empty has no opponent, and its family is told of an automatic win, so no war scene is opened
  // for it.
  if (!found) return FamilyEnum::FAMILY_WAR_ERROR_LOST;
  if (found->b.empty()) return FamilyEnum::FAMILY_WAR_ERROR_AUTOWIN;
  // Once the pair is decided nobody enters any more: the winning family hears that the war is
  // over, the other that it has lost.
  if (const auto winner = war.winnerOf(*found, round)) {
    return *winner == own->family ? FamilyEnum::FAMILY_WAR_ERROR_OVER
                                  : FamilyEnum::FAMILY_WAR_ERROR_LOST;
  }
  pair = *found;
  return 0;
}

void GameSession::familyWarEnter() {
  War::Pair pair;
  int round = 0;
  if (const int refusal = warRefusal(pair, round)) return sendWarResult(refusal);
  // m_war is set from the entry into the scene until leaving it, so a second request from inside
  // is turned away here.
  if (m_war) return sendWarResult(FamilyEnum::FAMILY_WAR_HAS_ENTERED);
  log("answered Mod_Npc FamilyOperate: the war town " + std::to_string(War::WAR_TOWN));
  // This only names the war town. The role enters through the two requests that follow, handled by
  // onPrepareFamilyWar and enterWarScene, and m_war stays empty until then.
  sendReply(town::Mod_Npc::FamilyOperate.protocol_res, {DataUtils::IntUtil}, {War::WAR_TOWN});
}

void GameSession::onFamilyWarStatus(const core::ValueList&) {
  if (m_role.empty()) return log("refused " + std::string(kStatusName));
  War& war = m_accounts.familyWar();
  const int phase = war.phase();
  const auto own = m_accounts.families().memberOf(m_role);
  const bool isSigned = own && war.entry(own->family);
  // stillIn is asked only for a signed family; the short circuit also keeps `own` from being read
  // when the role has no family.
  const bool stillIn = isSigned && war.stillIn(own->family, phase);
  log("answered " + std::string(kStatusName) + ": phase " + std::to_string(phase));
  platform::ByteArray body = littleEndian();
  body.writeInt(phase);
  body.writeInt(isSigned ? 1 : 0);
  body.writeInt(stillIn ? 1 : 0);
  sendFrame(family::Mod_Family::FamilyWarStatusRequest.protocol_res, body);
}

void GameSession::onViewGuess(const core::ValueList& values) {
  if (m_role.empty()) return log("refused " + describe(Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO));
  War& war = m_accounts.familyWar();
  const int round = War::roundOf(war.phase());
  platform::ByteArray body = littleEndian();
  // The answer holds two blocks of the same layout, one for each requested GUID. A family that is
  // unknown or not signed gets the invalid GUID, an empty name and zeros, so the second block is
  // still found at its place.
  for (const core::Value& value : {values.at(0), values.at(1)}) {
    const std::string guid = value.asText();
    const auto family = war.entry(guid) ? m_accounts.families().family(guid) : std::nullopt;
    const War::Pot pot = family ? war.pot(guid, round) : War::Pot{};
    writeGuid(body, family ? family->guid : std::string(DataUtils::GUID_INVALID));
    writeText(body, family ? family->name : std::string(), DataUtils::SIZE32);
    body.writeInt(family ? family->logo : 0);
    body.writeInt(family ? family->level : 0);
    body.writeInt(family ? static_cast<std::int32_t>(m_accounts.families().members(guid).size())
                         : 0);
    body.writeUnsignedInt(asPot(pot.silver));
    body.writeUnsignedInt(asPot(pot.ingots));
  }
  log("answered " + describe(Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO));
  sendFrame(Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO.protocol_res, body);
}

void GameSession::onGuess(const core::ValueList& values) {
  const std::string family = values.at(0).asText();
  const int currency = static_cast<int>(values.at(1).asInt());
  const std::int64_t amount = values.at(2).asInt();
  const std::string what =
      describe(Mod_FamilyWar::FAMILY_WAR_GUESS) + " of " + std::to_string(amount) + " on " + family;
  if (m_role.empty()) return log("refused " + what + ": no role");
  War& war = m_accounts.familyWar();
  const int phase = war.phase();
  const int round = War::roundOf(phase);
  // Outside a betting phase no pair is looked up, so the test below refuses the bet. It also
  // refuses a pair with an empty second side, where there is nothing to guess.
  const auto pair = War::isBetting(phase) ? war.pairOf(family, round) : std::nullopt;
  if (!pair || pair->b.empty()) return log("refused " + what + ": no open pair");
  if (war.bet(m_role, round)) return log("refused " + what + ": a bet of this round stands");
  const auto stake = FamilyRules::warStake(round);
  // The client's amount must equal the round's stake in the chosen currency. A round without a
  // stake, or a currency other than 0 (silver) and 1 (ingots), gets the price 0 and is refused
  // below, so the later choices between the two currencies need no third case.
  const std::int64_t price = !stake          ? 0
                             : currency == 0 ? stake->silver
                             : currency == 1 ? stake->ingots
                                             : 0;
  if (price <= 0 || amount != price) return log("refused " + what + ": not the round's stake");
  // A silver bet names its ten-thousands; what is paid and staked is the silver itself.
  const std::int64_t paid = currency == 0 ? amount * FamilyRules::WAR_SILVER_UNIT : amount;
  RoleStats stats = m_accounts.stats(m_role);
  // The reference points into the local copy of the stats, so the subtraction changes that copy,
  // and setStats then stores it. The same reference later gives the new balance for the delta.
  std::int64_t& balance = currency == 0 ? stats.silver : stats.ingots;
  if (balance < paid) return log("refused " + what + ": " + std::to_string(balance) + " held");
  balance -= paid;
  m_accounts.setStats(m_role, stats);
  // The stake is stored as what was really paid: a silver bet is kept in silver, not in the units
  // the request used.
  war.placeBet(m_role, round, {family, currency, paid});
  log("answered " + what);
  platform::ByteArray delta = littleEndian();
  character::PlayerDetailDelta::write(
      delta, m_role,
      {{currency == 0 ? Attr::HUMAN_DETAIL_ATTR_MONEY : Attr::HUMAN_DETAIL_ATTR_GOLD, balance}});
  sendFrame(character::Mod_Player::Get_Player_Detail.protocol_res, delta);
  // The bracket again, now with the bet placed.
  sendBracket();
}

void GameSession::onBetRecord(const core::ValueList&) {
  // The record is the connection's own, whatever GUID the request names.
  if (m_role.empty()) return log("refused " + describe(Mod_FamilyWar::FAMILY_WAR_RECORD));
  War& war = m_accounts.familyWar();
  const int round = War::roundOf(war.phase());
  // The record covers the current round alone. Without a bet the role's GUID is followed by zeros
  // and an empty name, in the same layout.
  const auto bet = round > 0 ? war.bet(m_role, round) : std::nullopt;
  const auto family = bet ? m_accounts.families().family(bet->family) : std::nullopt;
  platform::ByteArray body = littleEndian();
  writeGuid(body, m_role);
  body.writeByte(bet ? 1 : 0);
  body.writeByte(bet ? bet->currency : 0);
  body.writeInt(bet ? static_cast<std::int32_t>(bet->amount) : 0);
  writeText(body, family ? family->name : std::string(), DataUtils::SIZE32);
  log("answered " + describe(Mod_FamilyWar::FAMILY_WAR_RECORD) + ": " +
      (bet ? std::to_string(bet->amount) + " on " + bet->family : std::string("no bet")));
  sendFrame(Mod_FamilyWar::FAMILY_WAR_RECORD.protocol_res, body);
}

// Tells a war entry from the other uses of the shared request: both of its first two values must
// name the war town.
bool GameSession::entersFamilyWar(const core::ValueList& values) {
  return values.at(0).asInt() == War::WAR_TOWN && values.at(1).asInt() == War::WAR_TOWN;
}

void GameSession::onPrepareFamilyWar(const core::ValueList&) {
  War::Pair pair;
  int round = 0;
  // Without a role warRefusal is not called at all; the role counts as not signed. The reason for
  // a refusal goes to the log, while the client gets kRefused and town 0.
  const int refusal =
      m_role.empty() ? FamilyEnum::FAMILY_WAR_ERROR_NOTSIGN : warRefusal(pair, round);
  log(std::string(refusal != 0 ? "refused " : "answered ") +
      describe(Mod_FamilyWar::PREPARE_ENTER_SCENE) + " of the war town" +
      (refusal != 0 ? ": result " + std::to_string(refusal) : std::string()));
  sendReply(
      Mod_FamilyWar::PREPARE_ENTER_SCENE.protocol_res, Mod_FamilyWar::PREPARE_ENTER_SCENE.response,
      {refusal != 0 ? kRefused : mission::Mod_Mission::SUCCESS, refusal != 0 ? 0 : War::WAR_TOWN});
}

void GameSession::enterWarScene(const core::ValueList& values) {
  War::Pair pair;
  int round = 0;
  const auto role = m_role.empty() ? std::nullopt : m_accounts.findByGuid(m_role);
  const auto own = role ? m_accounts.families().memberOf(m_role) : std::nullopt;
  platform::ByteArray body = littleEndian();
  // The refusal is worked out again although the preparation already passed, since the phase may
  // have moved on or the pair been decided between the two requests. The call also fills `pair`
  // and `round` for the rest of the method.
  if (!own || warRefusal(pair, round) != 0) {
    log("refused " + describe(character::Mod_Player::Prepare_Enter_TOWN) + " of the war town");
    body.writeByte(kNotAdmitted);
    body.writeInt(War::WAR_TOWN);
    body.writeByte(0);
    // A refusal gives back the position from the request, in the same field order as an admission.
    body.writeFloat(static_cast<float>(values.at(1).asNumber()));
    body.writeFloat(static_cast<float>(values.at(2).asNumber()));
    writeGuid(body, m_role);
    return sendFrame(character::Mod_Player::Prepare_Enter_TOWN.protocol_res, body);
  }
  leaveTown();
  // The pair's `a` is the left family and starts at x 400; `b` is the right one and starts at x
  // 2100.
  const auto [x, y] = kStarts[pair.a == own->family ? 0 : 1];
  // Round 2, pair 3 gives the scene 900203, so each pair fights in a scene of its own. This holds
  // while pair numbers stay below 100; at 100 the id would run into the next round's. pushGuardian
  // reads m_war, so it has to be set before the guardians are sent.
  m_war = WarScene{kSceneBase + round * 100 + pair.number, round, pair, own->family};
  const auto family = m_accounts.families().family(own->family);
  m_towns.enter({.guid = m_role,
                 .name = role->name,
                 .roleId = role->modelId(),
                 .townId = m_war->scene,
                 .x = x,
                 .y = y},
                toThisSession(), own->family, family ? family->name : std::string());
  m_inTown = m_role;
  log("answered " + describe(character::Mod_Player::Prepare_Enter_TOWN) +
      " of the war town: round " + std::to_string(round) + " pair " + std::to_string(pair.number));
  body.writeByte(kAdmitted);
  body.writeInt(War::WAR_TOWN);
  body.writeByte(0);
  body.writeFloat(static_cast<float>(x));
  body.writeFloat(static_cast<float>(y));
  writeGuid(body, m_role);
  sendFrame(character::Mod_Player::Prepare_Enter_TOWN.protocol_res, body);
  // The left family's guardian first: the scene counts the first one as the left.
  pushGuardian(pair.a, false);
  pushGuardian(pair.b, false);
  sendWarClock();
  scheduleWarClock();
}

void GameSession::onWarFamilyList(const core::ValueList& values) {
  if (!m_war || values.at(0).asInt() != War::WAR_TOWN) {
    return log("refused " + describe(Mod_FamilyWar::FAMILY_LIST) + ": not in the war scene");
  }
  log("answered " + describe(Mod_FamilyWar::FAMILY_LIST) + ": " + m_war->pair.a + " and " +
      m_war->pair.b);
  platform::ByteArray body = littleEndian();
  writeGuid(body, m_war->pair.a);
  writeGuid(body, m_war->pair.b);
  sendFrame(Mod_FamilyWar::FAMILY_LIST.protocol_res, body);
}

// Sends the guardian's present health beside its full health. On entry it goes to this session
// alone, since those already in the scene have it; after a fight `toScene` sends it to the whole
// scene. m_war must be set.
void GameSession::pushGuardian(const std::string& family, bool toScene) {
  War& war = m_accounts.familyWar();
  platform::ByteArray body = littleEndian();
  writeGuid(body, war.guardianGuid(family, m_war->round));
  body.writeInt(War::GUARDIAN_MONSTER);
  body.writeInt(war.guardianHp(family, m_war->round));
  body.writeInt(War::GUARDIAN_HP);
  writeGuid(body, family);
  if (toScene) return m_towns.toTown(m_war->scene, Mod_FamilyWar::BOSS_INFO.protocol_res, body);
  sendFrame(Mod_FamilyWar::BOSS_INFO.protocol_res, body);
}

void GameSession::sendWarClock() {
  const auto [prepare, left] = warClock(m_accounts.familyWar(), serverSeconds());
  platform::ByteArray body = littleEndian();
  body.writeInt(static_cast<std::int32_t>(prepare));
  body.writeInt(static_cast<std::int32_t>(left));
  sendFrame(Mod_FamilyWar::WAR_TIME.protocol_res, body);
}

void GameSession::scheduleWarClock() {
  const auto [prepare, left] = warClock(m_accounts.familyWar(), serverSeconds());
  // The next wake-up is the next change of the clock. With 20 seconds of preparation left the
  // timer fires after 20, sends {0, 1770} and sets itself again for 1770; when both numbers are 0
  // the chain stops.
  const std::int64_t next = prepare > 0 ? prepare : left;
  if (next <= 0) return;
  // Setting a new expiry cancels a wait that is still pending, so a session has one clock chain at
  // a time.
  m_warClock.expires_after(std::chrono::seconds(next));
  // The handler holds the session weakly, so a waiting timer does not keep a closed connection
  // alive. It stops when the wait was cancelled, the session is gone or the role has left the war
  // scene.
  m_warClock.async_wait([weak = weak_from_this()](std::error_code error) {
    const auto self = weak.lock();
    if (error || !self || !self->m_war) return;
    self->readClock();
    self->sendWarClock();
    self->scheduleWarClock();
  });
}

// Decides whether the shared fight request belongs to the war. An attack on a player is claimed
// even outside the war scene, and onWarFight then refuses it. Both guardians are accepted here; it
// is onWarFight that rejects the own family's.
bool GameSession::fightsInFamilyWar(const core::ValueList& values) {
  if (values.at(0).asInt() == scene::ObjectEnum::PLAYER) return true;
  if (!m_war) return false;
  War& war = m_accounts.familyWar();
  const std::string guid = values.at(1).asText();
  return guid == war.guardianGuid(m_war->pair.a, m_war->round) ||
         guid == war.guardianGuid(m_war->pair.b, m_war->round);
}

void GameSession::onWarFight(const core::ValueList& values) {
  const std::string target = values.at(1).asText();
  const std::string what = describe(mission::Mod_Mission::Fight_Monster) + " against " + target;
  if (!m_war) return log("refused " + what + ": not in the war scene");
  War& war = m_accounts.familyWar();
  const auto [prepare, left] = warClock(war, serverSeconds());
  // No fight starts during the preparation, after the time has run out or once the pair is
  // decided. The last test keeps a fallen guardian from being beaten a second time.
  if (prepare > 0 || left <= 0 || war.winnerOf(m_war->pair, m_war->round)) {
    return log("refused " + what + ": the war is not under way");
  }
  if (m_towns.isDead(m_role)) return log("refused " + what + ": lying dead");
  const auto role = m_accounts.findByGuid(m_role);
  FightScript::Side players{m_role, role->name, 1, {}};
  players.fighters.push_back(
      FightScript::player(m_role, role->modelId(), role->name, m_accounts.stats(m_role).level));

  const std::string& enemy = otherOf(m_war->pair, m_war->family);
  // Anything that is not a player is taken for a guardian, and its GUID must then match the enemy
  // guardian's.
  const bool guardian = values.at(0).asInt() != scene::ObjectEnum::PLAYER;
  FightScript::Side defender;
  if (guardian) {
    if (target != war.guardianGuid(enemy, m_war->round)) {
      return log("refused " + what + ": the own family's guardian");
    }
    // Inside the fight the guardian goes by this unit GUID, not by `target`; the search for its
    // remaining health below compares against the unit.
    const std::string unit = FightScript::monsterGuid(4, War::GUARDIAN_MONSTER);
    // The guardian enters the fight with its stored health, not its full health, so damage from
    // separate fights and different attackers adds up.
    defender = {target,
                kGuardianName,
                1,
                {{unit, 0, kGuardianName, kGuardianLevel, war.guardianHp(enemy, m_war->round),
                  War::GUARDIAN_ATTACK, 4, -1}}};
  } else {
    const Towns::Figure* other = m_towns.find(target);
    const auto rival = m_accounts.findByGuid(target);
    // A rival must be in this same scene, belong to the other family and not be lying dead. The
    // null test comes first because the others read through the pointer.
    if (other == nullptr || !rival || other->townId != m_war->scene ||
        m_towns.familyOf(target) != enemy || m_towns.isDead(target)) {
      return log("refused " + what + ": no enemy standing there");
    }
    defender = {target, rival->name, 1, {}};
    defender.fighters.push_back(
        FightScript::player(target, rival->modelId(), rival->name, m_accounts.stats(target).level));
  }
  const WarReportWriter::Fight fight = FightScript::run(players, defender);
  WarReportWriter::Outcome outcome;
  outcome.label = role->name + " vs " + defender.name;
  outcome.data = "w/" + target + "_" + std::to_string(fight.actions.size());
  platform::ByteArray body = littleEndian();
  WarReportWriter::writeWar(body, fight, outcome);
  const bool won = fight.winner == m_role;
  log("answered " + what + ": " + std::to_string(fight.actions.size()) + " actions, " +
      (won ? "won" : "lost"));
  // The report is sent before the guardian's health, the reward and the countdown, so the client
  // has the fight before its consequences.
  sendFrame(mission::Mod_Mission::Fight_Monster.protocol_res, body);

  if (guardian) {
    // The guardian keeps the health it had left when the fight ended.
    int hp = war.guardianHp(enemy, m_war->round);
    // The actions run in order and the last hit on the guardian decides: hits leaving 4200 and
    // then 3900 store 3900. If nothing hit it, the earlier health stays.
    for (const WarReportWriter::Action& action : fight.actions) {
      for (const WarReportWriter::Target& hit : action.targets) {
        if (hit.guid == defender.fighters.front().guid) hp = hit.leftHp;
      }
    }
    war.setGuardianHp(enemy, m_war->round, hp);
    pushGuardian(enemy, true);
    // Falling depends on the health and not on who won the fight, so the round is decided as soon
    // as the guardian reaches 0.
    if (hp <= 0) warGuardianFell(enemy);
  }
  // The loser lies dead, whether that is the attacker or the attacked player. A beaten guardian
  // has no countdown, so that case ends on the next line.
  const std::string fallen = won ? target : m_role;
  if (guardian && won) return;
  const int rebirth = timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH.protocol_res;
  // The fallen may be another connection's role, so the message goes through the online list and
  // not through this session. The closing callback captures that list, the GUID and the message
  // number but not the session, so it still works if the attacker has left by then.
  m_online.sendTo(fallen, rebirth, rebirthBody(kReviveSeconds));
  // The fallen stands again by itself when its countdown ends.
  m_towns.lieDead(
      fallen, std::chrono::seconds(kReviveSeconds),
      [&online = m_online, fallen, rebirth] { online.sendTo(fallen, rebirth, rebirthBody(0)); });
}

// The argument is the family whose guardian fell, so the other side of the pair wins the round.
// Storing the win closes the pair: warRefusal and onWarFight both turn requests away from here on.
void GameSession::warGuardianFell(const std::string& family) {
  War& war = m_accounts.familyWar();
  const std::string& winner = otherOf(m_war->pair, family);
  war.win(winner, m_war->round);
  log("decided round " + std::to_string(m_war->round) + " pair " +
      std::to_string(m_war->pair.number) + ": " + winner + " goes on");
  // Each side gets its own text in the same fixed field. The last argument of toTown limits each
  // frame to the named family's members in the scene.
  for (const auto& [side, text] : {std::pair{winner, kWinText}, std::pair{family, kLoseText}}) {
    platform::ByteArray body = littleEndian();
    writeText(body, text, kRewardBytes);
    m_towns.toTown(m_war->scene, Mod_FamilyWar::FAMILY_WAR_REWARD.protocol_res, body, side);
  }
}

void GameSession::onRevive(const core::ValueList&) {
  // The boss town uses the same request and is asked first; what remains is a revive in the war
  // scene.
  if (revivesInBossTown()) return onBossRevive();
  const std::string what = describe(timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH);
  if (!m_war || !m_towns.isDead(m_role)) return log("refused " + what + ": not lying dead");
  // The ingots are charged after the check that the role lies dead, so a needless request costs
  // nothing. If the charge fails, the role stays down and waits for its countdown.
  if (!chargeIngots(static_cast<int>(kReviveIngots), what)) return;
  log("answered " + what);
  sendFrame(timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH.protocol_res, rebirthBody(0));
  m_towns.setDead(m_role, false);
}

void GameSession::leaveWarScene() {
  // The war scene is not written into the role's record here, so the record still names the town
  // and position to return to.
  const auto role = m_accounts.findByGuid(m_role);
  // The clock is stopped before m_war is emptied. A handler already on its way still finds m_war
  // empty and does nothing, so no war clock follows the role into the town.
  m_warClock.cancel();
  m_war.reset();
  leaveTown();
  log("answered " + describe(mission::Mod_Mission::Leave_Mission) + " from the war scene: town " +
      std::to_string(role->townId));
  sendReply(mission::Mod_Mission::Leave_Mission.protocol_res,
            mission::Mod_Mission::Leave_Mission.response,
            {role->townId, static_cast<float>(role->x), static_cast<float>(role->y)});
}

}  // namespace devserver
