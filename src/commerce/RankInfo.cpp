/*
 * Parses ranking replies and keeps the resulting rows, one sorted list per kind, in the run's
 * context. A reply goes through RankDetail into setRankList, and the window later reads the same
 * list through getRankList, self and selfFamily. The last two return pointers into the stored
 * list, so they must not be kept across a refill.
 */
#include "commerce/RankInfo.h"

#include <algorithm>
#include <map>

#include "character/PlayerController.h"
#include "commerce/RankData.h"
#include "core/RunContext.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/registry/SubData.h"
#include "core/protocols/DataUtils.h"
#include "platform/core/ByteArray.h"

namespace commerce {

namespace {

struct State {
  std::map<int, std::vector<RankInfo>> lists;
};

State& state() { return core::RunContext::current().get<State>(); }

// Scans from the best place down, so if several rows match, the one with the smallest place wins.
const RankInfo* firstOf(int kind, bool (RankInfo::*own)() const) {
  const auto& list = RankInfo::getRankList(kind);
  const auto found =
      std::find_if(list.begin(), list.end(), [own](const RankInfo& row) { return (row.*own)(); });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

bool RankInfo::isself() const {
  return guid == core::Controller::getInstance().playerCtrl()->playerId();
}

bool RankInfo::isselfFamily() const {
  const auto* role = core::Controller::getInstance().playerCtrl()->roleInfo();
  return role != nullptr && guid == role->familyid;
}

std::vector<RankInfo>& RankInfo::getRankList(int kind) { return state().lists[kind]; }

void RankInfo::ClearRankList(int kind) {
  // Uses find, as indexing the map would create an empty list for a kind that has none.
  auto& lists = state().lists;
  if (const auto found = lists.find(kind); found != lists.end()) found->second.clear();
}

void RankInfo::setRankList(int kind, std::vector<RankInfo> rows) {
  // The sort is stable, so rows with equal places keep the order in which they were sent.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RankInfo& a, const RankInfo& b) { return compareFunction(a, b) < 0; });
  ClearRankList(kind);
  auto& list = getRankList(kind);
  list.insert(list.end(), std::make_move_iterator(rows.begin()),
              std::make_move_iterator(rows.end()));
}

int RankInfo::compareFunction(const RankInfo& a, const RankInfo& b) {
  return a.rank > b.rank ? 1 : (a.rank < b.rank ? -1 : 0);
}

const RankInfo* RankInfo::self(int kind) { return firstOf(kind, &RankInfo::isself); }

const RankInfo* RankInfo::selfFamily() {
  return firstOf(RankData::EM_TYPE_RANK_FAMILY, &RankInfo::isselfFamily);
}

void RankInfo::RankDetail(platform::ByteArray& body) {
  core::SubData::readGuid(body);
  const std::int32_t kind = body.readInt();
  // Needs 50 * 74 = 3700 bytes after the kind. Throwing here leaves the stored list as it was.
  if (body.bytesAvailable() < MAX_NUM * ROW_SIZE) throw platform::EndOfDataError();
  std::vector<RankInfo> rows;
  for (std::size_t i = 0; i < MAX_NUM; ++i) {
    RankInfo row;
    row.guid = core::SubData::readGuid(body);
    row.rank = core::SubData::shownRank(body.readInt());
    row.lastRank = body.readInt();
    row.name = body.readUTFBytes(core::DataUtils::SIZE32);
    row.sex = body.readByte();
    row.vipLevel = body.readInt();
    row.profession = body.readByte();
    row.level = body.readInt();
    row.value = body.readUnsignedInt();
    // Skips an unused slot only after all its fields were read, so that the next pass starts at
    // the next row.
    if (row.guid == core::DataUtils::GUID_INVALID || row.guid == "0") continue;
    rows.push_back(std::move(row));
  }
  setRankList(kind, std::move(rows));
}

}  // namespace commerce
