// The home buildings' entry of the development server's game session (the zoo, the science
// museum, the experience pool) and the zoo's pet recruiting.
#include "character/HomeConst.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/RecruitStore.h"

namespace devserver {

namespace {

using character::Mod_Home;
using core::OperatorResult;

}  // namespace

std::map<int, GameSession::Handler> GameSession::recruitHandlers() {
  return {
      {Mod_Home::ENTER_BUILDING.protocol_req,
       {&Mod_Home::ENTER_BUILDING, {}, &GameSession::onEnterBuilding}},
  };
}

// Checks the owner once for all buildings and then branches. The museum and the pool are handed on
// to their own methods, which take over the reply; the zoo is answered here, first with the result
// and then with the state of its positions.
void GameSession::onEnterBuilding(const core::ValueList& values) {
  const int building = static_cast<int>(values.at(0).asInt());
  const std::string owner = values.at(1).asText();
  const std::string what = describe(Mod_Home::ENTER_BUILDING) + " of building " +
                           std::to_string(building) + " of " + owner;
  // Only the connection's own role enters its own zoo, science museum or experience pool.
  if (m_role.empty() || owner != m_role) return log("refused " + what);
  if (building == character::HomeConst::CAVE_BUILDING_CLASS_TYPE_SCIENCE_MUSEUM) {
    return enterScienceMuseum();
  }
  if (building == character::HomeConst::CAVE_BUILDING_CLASS_TYPE_EXPERIENCE_POOL) {
    return enterPool();
  }
  if (building != character::HomeConst::CAVE_BUILDING_CLASS_TYPE_ZOO) return log("refused " + what);
  log("answered " + what);
  sendHomeResult(OperatorResult::ENTER_CAVE_BUILDING_SUCCESS);
  const std::map<int, int> states = m_accounts.recruits().states(m_role);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(-1);  // a list
  body.writeByte(static_cast<int>(states.size()));
  // The map yields the positions in ascending order, each as a byte followed by a 32-bit state.
  for (const auto& [pos, state] : states) {
    body.writeByte(pos);
    body.writeInt(state);
  }
  sendFrame(Mod_Home::PET_RECRUIT_UPDATE.protocol_res, body);
}

// Recruits one offered pet for the role; onRecruitAction calls it for each such entry and has
// already made sure that there is a role. All refusals come before the first change that lasts,
// and each is answered with its own home result.
void GameSession::recruitPet(int pos, int tableId) {
  const std::string what = std::string(Mod_Home::NAME) + " PET_RECRUIT_ACTION recruiting " +
                           std::to_string(tableId) + " at " + std::to_string(pos);
  const RecruitStore::Offer* offer = RecruitStore::offerAt(pos);
  RecruitStore& recruits = m_accounts.recruits();
  RoleStats stats = m_accounts.stats(m_role);
  constexpr std::int64_t kReputation = 0;  // the development server's roles earn none
  // The missing offer is tested first because the other tests read from it. The requested table id
  // only has to match the offer at that position; the pet is then built from the offer, not from
  // the request.
  if (!offer || offer->tableId != tableId ||
      recruits.states(m_role)[pos] == RecruitStore::RECRUITED || stats.level < offer->takeLevel ||
      offer->fame > kReputation) {
    log("refused " + what);
    return sendHomeResult(OperatorResult::PET_WRONG_STATUS);
  }
  // Tested before the pet is added, so no pet has to be taken back for lack of coins. A balance
  // equal to the price is enough.
  if (stats.silver < offer->price) {
    log("refused " + what + ": " + std::to_string(stats.silver) + " coins for a price of " +
        std::to_string(offer->price));
    return sendHomeResult(OperatorResult::CAVE_MONEY_NOENOUGH);
  }
  PetRow recruited;
  recruited.name = offer->name;
  recruited.tableId = offer->tableId;
  recruited.model = offer->model;
  // This can still fail when no slot is free, so it comes before the position is marked and the
  // coins are taken: a refused pet costs nothing.
  const auto pet = m_accounts.addPet(m_role, recruited);
  if (!pet) {
    log("refused " + what + ": the carried pets are full");
    return sendHomeResult(OperatorResult::PET_CONTAINER_FULL);
  }
  // The stored state is what makes a second request for the same position fail the check above.
  recruits.setState(m_role, pos, RecruitStore::RECRUITED);
  // A free offer leaves the stats untouched and sends no money update. Otherwise the local copy is
  // reduced and saved, so 500 coins and a price of 200 leave 300 in the store and in the update.
  if (offer->price > 0) {
    stats.silver -= offer->price;
    m_accounts.setStats(m_role, stats);
    sendOwnDelta(
        {{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_MONEY, core::Value(stats.silver)}});
  }
  log("answered " + what + ": " + pet->guid + " in slot " + std::to_string(pet->slot));
  platform::ByteArray state;
  state.setEndian(platform::Endian::Little);
  state.writeByte(0);  // one pair
  state.writeByte(pos);
  state.writeInt(RecruitStore::RECRUITED);
  sendFrame(Mod_Home::PET_RECRUIT_UPDATE.protocol_res, state);
  // The whole list of pets is sent again, after the zoo's update, so that the new pet shows up in
  // its slot.
  if (const auto role = m_accounts.findByGuid(m_role)) sendPets(*role);
}

}  // namespace devserver
