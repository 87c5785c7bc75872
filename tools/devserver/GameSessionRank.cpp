/*
 * Answers a ranking request for one of three kinds: level, money or the tower. The first two
 * gather all roles with their stats and sort them here, while the tower's order is taken from its
 * store. All kinds end in the same list of ranked roles, which is cut to the protocol's maximum
 * and written as a body of fixed size, with placeholder rows after the last role. An unknown kind
 * yields placeholders only.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "commerce/Mod_Rank.h"
#include "commerce/RankData.h"
#include "commerce/RankInfo.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/TowerStore.h"

namespace devserver {

using commerce::Mod_Rank;
using commerce::RankData;
using commerce::RankInfo;

namespace {

// A ranked role and what the ranking counts of it.
struct Ranked {
  Role role;
  RoleStats stats;
  // The number sent with the row. In the level ranking it is the experience, and the level itself
  // is read from the stats.
  std::uint32_t value = 0;
};

// The profession index (the `Roles` rows of type 1) of each role byte.
constexpr int kJobOfRole[] = {2, 1, 3, 2, 1, 3};

// A role byte outside the table gives 0 instead of reading past it; role 2 gives 3.
int jobOf(const Role& role) {
  return role.role >= 0 && role.role < static_cast<int>(std::size(kJobOfRole))
             ? kJobOfRole[role.role]
             : 0;
}

// Narrows to the 32 bits of the protocol without wrapping: a negative value becomes 0, and a
// larger one stops at 4294967295.
std::uint32_t clampedValue(std::int64_t value) {
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, UINT32_MAX));
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::rankHandlers() {
  return {
      {Mod_Rank::RankDetail.protocol_req, {&Mod_Rank::RankDetail, {}, &GameSession::onRankDetail}}};
}

void GameSession::onRankDetail(const core::ValueList& values) {
  const int kind = static_cast<int>(values.at(1).asInt());
  std::vector<Ranked> ranked;
  if (kind == RankData::EM_TYPE_RANK_LEVEL || kind == RankData::EM_TYPE_RANK_MONEY) {
    for (Role& role : m_accounts.roles()) {
      // Fetched before the role is moved into the list, as the lookup needs its GUID.
      const RoleStats stats = m_accounts.stats(role.guid);
      const std::int64_t value = kind == RankData::EM_TYPE_RANK_LEVEL ? stats.exp : stats.silver;
      ranked.push_back({std::move(role), stats, clampedValue(value)});
    }
    // By level, experience only separates roles of the same level: level 30 with 10 experience
    // stands above level 29 with 900. Remaining ties keep the order the roles came in.
    std::stable_sort(ranked.begin(), ranked.end(), [kind](const Ranked& a, const Ranked& b) {
      if (kind == RankData::EM_TYPE_RANK_LEVEL && a.stats.level != b.stats.level)
        return a.stats.level > b.stats.level;
      return a.value > b.value;
    });
  } else if (kind == RankData::EM_TYPE_RANK_PATA) {
    for (const TowerStore::Best& best :
         m_accounts.towers().top(static_cast<int>(RankInfo::MAX_NUM))) {
      // A tower entry whose role is gone is left out, and the following roles move up a place.
      if (auto role = m_accounts.findByGuid(best.role)) {
        ranked.push_back({*role, m_accounts.stats(best.role), clampedValue(best.layer)});
      }
    }
  }
  if (ranked.size() > RankInfo::MAX_NUM) ranked.resize(RankInfo::MAX_NUM);

  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  // Cuts the text to width bytes or fills it up with zero bytes, so that the fields behind it keep
  // their positions.
  const auto field = [&body](const std::string& text, std::size_t width) {
    std::string bytes = text.substr(0, width);
    bytes.resize(width, '\0');
    body.writeBytes(bytes.data(), bytes.size());
  };
  field(values.at(0).asText(), core::DataUtils::SIZE20);
  body.writeInt(kind);
  for (std::size_t i = 0; i < RankInfo::MAX_NUM; ++i) {
    const Ranked* row = i < ranked.size() ? &ranked[i] : nullptr;
    field(row ? row->role.guid : core::DataUtils::GUID_INVALID, core::DataUtils::SIZE20);
    // The row's index, counted from 0, goes into two successive fields.
    body.writeInt(static_cast<std::int32_t>(i));
    body.writeInt(static_cast<std::int32_t>(i));
    field(row ? row->role.name : "", core::DataUtils::SIZE32);
    body.writeByte(row ? row->role.modelId() : 0);
    body.writeInt(row ? row->stats.vipLevel : 0);
    body.writeByte(row ? jobOf(row->role) : 0);
    body.writeInt(row ? row->stats.level : 0);
    body.writeUnsignedInt(row ? row->value : 0);
  }
  log("answered " + describe(Mod_Rank::RankDetail) + " of kind " + std::to_string(kind) + ": " +
      std::to_string(ranked.size()) + " rows");
  sendFrame(Mod_Rank::RankDetail.protocol_res, body);
}

}  // namespace devserver
