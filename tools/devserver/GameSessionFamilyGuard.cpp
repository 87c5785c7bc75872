// The family guardian's level-up (family operation 21).
#include <array>
#include <cstddef>
#include <cstdint>

#include "devserver/Accounts.h"
#include "devserver/FamilyRules.h"
#include "devserver/FamilyStore.h"
#include "devserver/GameSession.h"
#include "family/Family.h"
#include "family/FamilyEnum.h"

namespace devserver {

namespace {

using family::Family;
using family::FamilyEnum;

// What raising the guardian from a level needs, by level, as the stand-in configuration's
// `FamilyBosses` rows give it: the family level and the family experience it spends. The
// last row's level is the top.
struct GuardNeed {
  int familyLevel;
  std::int64_t exp;
};
constexpr std::array<GuardNeed, 5> kGuardNeeds{
    {{1, 0}, {2, 1000}, {3, 2000}, {4, 3000}, {5, 4000}}};

}  // namespace

void GameSession::familyGuardLevelUp(platform::ByteArray&) {
  using E = FamilyEnum;
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own || !FamilyRules::allows(own->post, Family::LEVELUP_GUARD)) {
    return sendFamilyResult(E::FAMILY_LEVELUPGUARD_NOAUTHORITY);
  }
  auto family = store.family(own->family);
  if (family->guardLevel < 0 || family->guardLevel >= static_cast<int>(kGuardNeeds.size())) {
    return sendFamilyResult(E::FAMILY_LEVELUPGUARD_LEVEL_LIMIT);
  }
  const GuardNeed& need = kGuardNeeds[static_cast<std::size_t>(family->guardLevel)];
  if (family->level < need.familyLevel) return sendFamilyResult(E::FAMILY_LEVELUPGUARD_LEVELFAIL);
  if (family->exp < need.exp) return sendFamilyResult(E::FAMILY_LEVELUPGUARD_FAIL);
  family->exp -= need.exp;
  ++family->guardLevel;
  store.save(*family);
  sendFamilyResult(E::FAMILY_LEVELUPGUARD_SUCCESS, {family->guardLevel});
  sendFamilyDetail(family->guid);
}

}  // namespace devserver
