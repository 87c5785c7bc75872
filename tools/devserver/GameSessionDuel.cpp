// The pet duel of module 13: line-up operations, runs against a wave, and the duel activity
// that a role's scene entry opens.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "character/Mod_Player.h"
#include "devserver/Accounts.h"
#include "devserver/DuelRules.h"
#include "devserver/FightScript.h"
#include "devserver/GameSession.h"
#include "devserver/WarReportWriter.h"
#include "formation/DanTiaoData.h"
#include "formation/DanTiaoEnum.h"
#include "formation/Mod_DanTiao.h"

namespace devserver {

namespace {

using formation::DanTiaoEnum;
using formation::Mod_DanTiao;

// The monsters that every wave of the duel sets against the line-up, one fight each.
constexpr int kWaveGroup = 901001;
// Grow points that a fight won gives.
constexpr int kGrowPoint = 2;
// The refusals of a line-up request and of a run without pets.
constexpr int kNotAllowed = -751;
// Sent when no pet in the line-up matches one that the role owns.
constexpr int kPetEmpty = -754;

// Health and attack follow from the level alone: a pet of level 10 has 800 + 600 = 1400 health and
// 120 + 80 = 200 attack. The 4 is its station, the same field that a monster fills from its own
// record.
FightScript::Fighter petFighter(const PetRow& pet) {
  return {pet.guid, pet.model, pet.name, pet.level, 800 + 60 * pet.level, 120 + 8 * pet.level,
          4,        -1};
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::duelHandlers() {
  return {{Mod_DanTiao::SET_POSOTION.protocol_req,
           {&Mod_DanTiao::SET_POSOTION, {}, &GameSession::onDuelRequest}}};
}

// One request type carries the different duel operations. Starting a run and buying fights are
// picked out by kind; the remaining kinds go to DuelRules::apply as changes to the line-up.
void GameSession::onDuelRequest(const core::ValueList& values) {
  if (m_role.empty())
    return log("refused " + describe(Mod_DanTiao::SET_POSOTION) + " before a role");
  const DuelRules::Request request{static_cast<int>(values.at(0).asInt()),
                                   static_cast<int>(values.at(1).asInt()), values.at(2).asText(),
                                   static_cast<int>(values.at(3).asInt()),
                                   static_cast<int>(values.at(4).asInt())};
  // For a run, the from field holds the number of the wave.
  if (request.kind == DanTiaoEnum::PET_DANTIAO_REQUEST_BEGIN) return runDuelWave(request.from);
  if (request.kind == DanTiaoEnum::PET_DANTIAO_REQUEST_BUYFIGHTCOUNT) {
    return log("answered nothing to the duel's fight purchase");
  }
  std::vector<std::string> pets;
  // The GUIDs of the role's own pets are what the rules check the request against.
  for (const PetRow& pet : m_accounts.pets(m_role)) pets.push_back(pet.guid);
  DuelStore& duels = m_accounts.duels();
  DuelStore::LineUp lineUp = duels.lineUp(m_role);
  // Works on the local line-up. Without a body the request is refused and the copy dropped, so the
  // stored line-up changes just after a success.
  const auto body = DuelRules::apply(lineUp, request, pets);
  if (!body) {
    log("refused duel request kind " + std::to_string(request.kind));
    return sendResult(kNotAllowed, 0);
  }
  duels.setLineUp(m_role, lineUp);
  log("answered duel request kind " + std::to_string(request.kind));
  sendFrame(Mod_DanTiao::SET_POSOTION.protocol_res, *body);
}

// Fights the whole wave within one request: a frame for each fight, then one update with the final
// state. The wave number is recorded when passed but does not choose the monsters.
void GameSession::runDuelWave(int wave) {
  const auto role = m_accounts.findByGuid(m_role);
  const auto monsters = m_accounts.fights().group(kWaveGroup);
  DuelStore& duels = m_accounts.duels();
  const DuelStore::LineUp lineUp = duels.lineUp(m_role);
  std::vector<FightScript::Fighter> fighters;
  const std::vector<PetRow> pets = m_accounts.pets(m_role);
  // The outer loop goes over the slots, so the pets fight in line-up order and not in the order
  // they are owned. A slot without an owned pet adds no fighter.
  for (const DuelStore::Slot& slot : lineUp) {
    for (const PetRow& pet : pets) {
      if (pet.guid == slot.pet) fighters.push_back(petFighter(pet));
    }
  }
  if (!role || fighters.empty()) {
    log("refused the duel run of wave " + std::to_string(wave) + ": no pet in the line-up");
    return sendResult(kPetEmpty, 0);
  }

  // One fight per monster: the current pet against it, the next pet after a loss.
  std::size_t pet = 0;
  std::size_t monster = 0;
  int round = 0;
  // Each fight moves exactly one index, so the loop ends after at most pets + monsters - 1 fights.
  // With two pets and three monsters: the first pet wins, then loses to the second monster, the
  // second pet beats that one and the third, which makes 4 fights.
  while (pet < fighters.size() && monster < monsters.size()) {
    const FightStore::Monster& enemy = monsters[monster];
    // Built anew for each fight from the fighter's starting values, so a pet that won meets the
    // next monster with full health.
    const FightScript::Side own{m_role, role->name, 1, {fighters[pet]}};
    const std::string guid = FightScript::monsterGuid(enemy.station, enemy.monsterId);
    const FightScript::Side wild{
        guid,
        enemy.name,
        1,
        {{guid, 0, enemy.name, enemy.level, enemy.health, enemy.attack, enemy.station, -1}}};
    const WarReportWriter::Fight fight = FightScript::run(own, wild);
    // The own side is entered under the role's GUID, which is what the winner is compared with.
    const bool won = fight.winner == m_role;
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    // Rounds are numbered from 1 because of the increment in front, while the monster index counts
    // from 0.
    WarReportWriter::writeDuel(body, fight, won ? kGrowPoint : 0, ++round,
                               static_cast<std::int32_t>(monster));
    sendFrame(Mod_DanTiao::WAR.protocol_res, body);
    if (won) {
      ++monster;
    } else {
      ++pet;
    }
  }
  const bool passed = monster == monsters.size();
  DuelStore::LineUp after = lineUp;
  if (passed) {
    // Recorded before the update below reads the passed waves, so that the update already includes
    // this one.
    duels.addPassedWave(m_role, wave);
    openNextDuelSlot(after);
  }
  log("answered the duel run of wave " + std::to_string(wave) + ": " + std::to_string(round) +
      " fights, " + (passed ? "passed" : "lost"));
  // After a loss of all pets the index equals the number of fighters, so it is held at the last
  // one. The subtraction can't wrap round, because an empty line-up was refused above.
  sendFrame(Mod_DanTiao::UPDATE.protocol_res,
            DuelRules::state(after, static_cast<int>(std::min(pet, fighters.size() - 1)),
                             static_cast<int>(monster), duels.passedWaves(m_role)));
}

// Opens the first slot that is still closed, in the caller's line-up as well as in the store, so
// that the caller can report the new state. With all slots open it does nothing and sends nothing.
void GameSession::openNextDuelSlot(DuelStore::LineUp& lineUp) {
  const auto closed = std::find_if(lineUp.begin(), lineUp.end(),
                                   [](const DuelStore::Slot& slot) { return !slot.open; });
  if (closed == lineUp.end()) return;
  closed->open = true;
  m_accounts.duels().setLineUp(m_role, lineUp);
  const auto index = static_cast<std::int64_t>(closed - lineUp.begin());
  log("opened duel slot " + std::to_string(index));
  sendReply(Mod_DanTiao::OPEN_GRID.protocol_res, Mod_DanTiao::OPEN_GRID.response,
            {index, std::int64_t{1}});
}

// Takes the role as an argument and uses its GUID throughout. An activity id that is not in the
// duel's list means there is no duel to show, and nothing is pushed.
void GameSession::sendDuelActivity(const Role& role) {
  DuelStore& duels = m_accounts.duels();
  const int activity = duels.activity(role.guid);
  const auto& ids = formation::DanTiaoData::Activity_DanTiao_ID_List;
  if (std::find(ids.begin(), ids.end(), activity) == ids.end()) return;
  platform::ByteArray open;
  open.setEndian(platform::Endian::Little);
  open.writeInt(activity);
  sendFrame(character::Mod_Player::Activity_Open.protocol_res, open);
  // Follows the frame that opens the activity, with pet and monster index 0 as for a run not yet
  // begun.
  sendFrame(Mod_DanTiao::UPDATE.protocol_res,
            DuelRules::state(duels.lineUp(role.guid), 0, 0, duels.passedWaves(role.guid)));
  log("pushed the duel activity " + std::to_string(activity) + " for " + role.guid);
}

}  // namespace devserver
