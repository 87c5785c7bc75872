#include "commerce/RankData.h"

#include <algorithm>
#include <vector>

#include "commerce/RankInfo.h"
#include "core/mvc/registry/SubData.h"
#include "core/protocols/DataUtils.h"
#include "platform/core/ByteArray.h"

namespace commerce {

void RankData::updateRankDetail(platform::ByteArray& body) {
  body.setPosition(0);
  core::SubData::readGuid(body);
  const std::int32_t type = body.readInt();
  if (body.bytesAvailable() < ROWS * ROW_SIZE) throw platform::EndOfDataError();
  std::vector<RankInfo> list;
  for (std::size_t i = 0; i < ROWS; ++i) {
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
    if (row.guid == core::DataUtils::GUID_INVALID || row.guid == "0") continue;
    list.push_back(std::move(row));
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const RankInfo& a, const RankInfo& b) { return a.rank < b.rank; });
  RankInfo::setRankList(type, std::move(list));
}

}  // namespace commerce
