// The family incense offering of module 19: the day's offering (770 operation 23) in one of
// three modes, priced by the family level, and the extra offerings a VIP level may buy (770
// operation 24), with the counters push 522 after each success and at a member's scene entry.
#include <algorithm>
#include <array>
#include <cstdint>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyStore.h"
#include "devserver/GameSession.h"
#include "devserver/LittleEndian.h"
#include "family/Family.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"

namespace devserver {

namespace {

using family::FamilyEnum;

// A mode's numbers per family level, as the configuration's incense rows give them: the cost
// in its currency, the contribution, the family experience and the reputation (told, not
// kept); and the VIP level it needs.
struct Mode {
  bool ingots = false;
  std::int32_t cost = 0;
  std::int32_t contribution = 0;
  std::int32_t exp = 0;
  std::int32_t reputation = 0;
  int vipLevel = 0;
};
constexpr std::array<Mode, 3> kModes{{
    {false, 1000, 10, 2, 1, 0},
    {false, 5000, 60, 10, 5, 0},
    {true, 20, 300, 40, 20, 1},
}};

// Extra offerings a day by VIP level (the configuration's `buyJossSticksTimes`); the last
// entry holds for every higher level.
constexpr std::array<int, 3> kBuysByVip{0, 1, 2};
// The nth extra offering of a day costs n times this, in ingots.
constexpr std::int32_t kBuyPrice = 20;

int buysAllowed(int vipLevel) {
  const auto last = static_cast<int>(kBuysByVip.size()) - 1;
  return kBuysByVip[static_cast<std::size_t>(std::clamp(vipLevel, 0, last))];
}

}  // namespace

void GameSession::familyIncense(platform::ByteArray& body) {
  using E = FamilyEnum;
  const int mode = body.readInt();
  FamilyStore& store = m_accounts.families();
  auto own = store.memberOf(m_role);
  if (!own) return sendFamilyResult(E::FAMILY_JOSSSTICK_NOAUTHORITY);
  if (mode < family::Family::SHANGXIANG_NORMAL || mode > family::Family::SHANGXIANG_SENIOR) {
    return sendFamilyResult(E::FAMILY_JOSSSTICK_MODE_FAIL);
  }
  const Mode& numbers = kModes[static_cast<std::size_t>(mode)];
  RoleStats stats = m_accounts.stats(m_role);
  if (stats.vipLevel < numbers.vipLevel) return sendFamilyResult(E::FAMILY_JOSSSTICK_VIPLEVEL_FAIL);
  FamilyStore::Incense offered = store.incense(m_role, serverDay());
  if (offered.used >= 1 + offered.bought)
    return sendFamilyResult(E::FAMILY_JOSSSTICK_TIMES_TOPLIMIT);
  auto family = store.family(own->family);
  if (!family) return sendFamilyResult(E::FAMILY_JOSSSTICK_FAIL);
  const std::int64_t cost = std::int64_t{numbers.cost} * family->level;
  std::int64_t& purse = numbers.ingots ? stats.ingots : stats.silver;
  if (purse < cost) return sendFamilyResult(E::FAMILY_JOSSSTICK_MONEY_NOTENOUGH);
  purse -= cost;
  m_accounts.setStats(m_role, stats);
  ++offered.used;
  store.saveIncense(m_role, offered);
  countToday(DailyCountStore::INCENSE);
  const std::int32_t contribution = numbers.contribution * family->level;
  const std::int32_t exp = numbers.exp * family->level;
  const std::int32_t reputation = numbers.reputation * family->level;
  own->contributionToday += contribution;
  own->contributionTotal += contribution;
  store.saveMember(*own);
  // The contribution is also the purse the prayer wheel and the family shop spend.
  FamilyStore::Purse gained = store.purse(m_role);
  gained.contribution += contribution;
  store.savePurse(m_role, gained);
  family->exp += exp;
  store.save(*family);

  using Attr = character::PlayerDetailAttrEnum;
  platform::ByteArray delta = littleEndian();
  character::PlayerDetailDelta::write(
      delta, m_role,
      {{numbers.ingots ? Attr::HUMAN_DETAIL_ATTR_GOLD : Attr::HUMAN_DETAIL_ATTR_MONEY, purse},
       {Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION, gained.contribution}});
  sendFrame(character::Mod_Player::Get_Player_Detail.protocol_res, delta);
  pushIncenseCounters();
  sendFamilyResult(E::FAMILY_JOSSSTICK_SUCCESS, {contribution, exp, reputation});
}

void GameSession::familyBuyIncense(platform::ByteArray&) {
  using E = FamilyEnum;
  FamilyStore& store = m_accounts.families();
  if (!store.memberOf(m_role)) return sendFamilyResult(E::FAMILY_BUY_JOSSSTICK_NOAUTHORITY);
  FamilyStore::Incense offered = store.incense(m_role, serverDay());
  if (offered.used < 1 + offered.bought)
    return sendFamilyResult(E::FAMILY_BUY_JOSSSTICK_TIMES_LEFT);
  RoleStats stats = m_accounts.stats(m_role);
  if (offered.bought >= buysAllowed(stats.vipLevel)) {
    return sendFamilyResult(E::FAMILY_BUY_JOSSSTICK_TIMES_TOPLIMIT);
  }
  const std::int64_t price = std::int64_t{kBuyPrice} * (offered.bought + 1);
  if (stats.ingots < price) return sendFamilyResult(E::FAMILY_BUY_JOSSSTICK_MONEY_NOTENOUGH);
  stats.ingots -= price;
  m_accounts.setStats(m_role, stats);
  ++offered.bought;
  store.saveIncense(m_role, offered);
  platform::ByteArray delta = littleEndian();
  character::PlayerDetailDelta::write(
      delta, m_role, {{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
  sendFrame(character::Mod_Player::Get_Player_Detail.protocol_res, delta);
  pushIncenseCounters();
  sendFamilyResult(E::FAMILY_BUY_JOSSSTICK_SUCCESS);
}

void GameSession::pushIncenseCounters() {
  constexpr std::int32_t kAllCounters = 0b111;
  const FamilyStore::Incense today = m_accounts.families().incense(m_role, serverDay());
  const int buysLeft = std::max(0, buysAllowed(m_accounts.stats(m_role).vipLevel) - today.bought);
  platform::ByteArray body = littleEndian();
  body.writeInt(kAllCounters);
  body.writeInt(std::max(0, 1 + today.bought - today.used));
  body.writeInt(buysLeft);
  body.writeInt(kBuyPrice * (today.bought + 1));
  sendFrame(family::Mod_Family::UPDATE_INCENSE_TIMES.protocol_res, body);
}

}  // namespace devserver
