// The family purse of module 19: the donation of earth spirit beads (777) and the prayer
// (781), answered with the results and the purse's detail deltas.
#include <random>
#include <string>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyRules.h"
#include "devserver/FamilyStore.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"

namespace devserver {

namespace {

using Attr = character::PlayerDetailAttrEnum;
using family::FamilyEnum;
using family::Mod_Family;

}  // namespace

// The GameSession dispatcher takes these entries by request number. Each one pairs a protocol
// record with the member function that receives its decoded values, so a handler that is missing
// here gets no request.
std::map<int, GameSession::Handler> GameSession::familyDonateHandlers() {
  return {
      {Mod_Family::FAMILY_Contribute.protocol_req,
       {&Mod_Family::FAMILY_Contribute, {}, &GameSession::onFamilyDonation}},
      {Mod_Family::CLIFFORD.protocol_req, {&Mod_Family::CLIFFORD, {}, &GameSession::onFamilyPray}}};
}

// Sends the role's beads, contribution and prayers as absolute values, not differences. Callers
// save the purse first and then pass that same copy, so the client shows what was stored. The
// family shop's purchase ends with this call as well.
void GameSession::sendPurse(const FamilyStore::Purse& purse) {
  platform::ByteArray delta;
  delta.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(
      delta, m_role,
      {{Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU, purse.beads},
       {Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION, purse.contribution},
       {Attr::EM_HUMAN_DETAIL_ATTR_FAMILYPARYCOUNT, purse.prayers}});
  sendFrame(character::Mod_Player::Get_Player_Detail.protocol_res, delta);
}

void GameSession::onFamilyDonation(const core::ValueList& values) {
  if (m_role.empty()) return log("refused the family donation: no role");
  const std::int64_t amount = values.at(0).asInt();
  FamilyStore& store = m_accounts.families();
  auto own = store.memberOf(m_role);
  // The amount must be a positive multiple of BEADS_PER_POINT, so the division below leaves no
  // remainder: three times BEADS_PER_POINT gives exactly 3 points. Zero and negative amounts stop
  // here, since subtracting a negative one would add beads to the purse.
  if (!own || amount <= 0 || amount % FamilyRules::BEADS_PER_POINT != 0) {
    return sendFamilyResult(FamilyEnum::FAMILY_DONATE_FAIL);
  }
  FamilyStore::Purse purse = store.purse(m_role);
  if (purse.beads < amount) return sendFamilyResult(FamilyEnum::FAMILY_DONATE_NOTENOUGH);
  const std::int64_t points = amount / FamilyRules::BEADS_PER_POINT;
  // One donation moves three records: the purse loses beads and gains points, the member's day and
  // total counters grow by both, and the family gains the points as experience and activity. Each
  // record is a copy from the store and has to be saved on its own.
  purse.beads -= amount;
  purse.contribution += points;
  store.savePurse(m_role, purse);
  own->donationToday += amount;
  own->donationTotal += amount;
  own->contributionToday += points;
  own->contributionTotal += points;
  store.saveMember(*own);
  auto family = store.family(own->family);
  family->exp += points;
  family->activity += points;
  store.save(*family);
  // The donation ranking is drawn from the member list at each detail delta: the list with
  // the new donation comes first.
  sendFamilyMembers(family->guid);
  sendPurse(purse);
  sendFamilyResult(FamilyEnum::FAMILY_DONATE_SUCCESS);
  familyEvent(
      family->guid, FamilyEnum::FAMILY_EVENT_DONATE,
      FamilyRules::playerLink(m_role, roleName()) + "捐献了" + std::to_string(amount) + "地灵珠");
}

void GameSession::onFamilyPray(const core::ValueList&) {
  using core::OperatorResult;
  if (m_role.empty()) return log("refused the prayer: no role");
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  // A role without membership leaves this optional empty, so the one test below covers both a
  // missing member and a missing family.
  const auto family = own ? store.family(own->family) : std::nullopt;
  if (!family) return sendResult(OperatorResult::FAMILY_PARY, 0);
  FamilyStore::Purse purse = store.purse(m_role);
  if (purse.prayers >= FamilyRules::prayersADay(family->level)) {
    return sendResult(OperatorResult::FAMILY_PARY, 0);
  }
  const std::int64_t cost = FamilyRules::prayerCost(family->level);
  if (purse.contribution < cost) return sendResult(OperatorResult::FAMILY_Contribution_LACK, 0);
  // The free cell is looked up before anything is drawn or charged, so a full bag costs neither
  // contribution nor one of the day's prayers.
  ItemStore& items = m_accounts.items();
  const int free = items.firstFree(m_role, ItemStore::BAG);
  if (free < 0) return sendResult(OperatorResult::PACK_FULL, 0);
  static std::mt19937 draw{std::random_device{}()};
  // The remainder lies between 0 and PRIZES - 1. The same number picks the prize here and goes out
  // in the success result, so the slot shown and the item given agree only while prizes() keeps
  // the order the client knows.
  const int slot = static_cast<int>(draw() % FamilyRules::PRIZES);
  const FamilyRules::Prize prize = FamilyRules::prizes()[static_cast<std::size_t>(slot)];
  items.put(m_role, {ItemStore::BAG, free, m_role.substr(0, 12) + "p" + std::to_string(free),
                     prize.tableId, prize.count});
  purse.contribution -= cost;
  ++purse.prayers;
  store.savePurse(m_role, purse);
  log("answered the prayer: slot " + std::to_string(slot));
  sendResult(OperatorResult::FAMILY_PARY_SUCCESS, slot);
  sendContainer(ItemStore::BAG);
  sendPurse(purse);
}

}  // namespace devserver
