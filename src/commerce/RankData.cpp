/*
 * Rewinds a raw ranking reply before RankInfo parses it, since that parser starts from the body's
 * current position.
 */
#include "commerce/RankData.h"

#include "commerce/RankInfo.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"

namespace commerce {

void RankData::RankDetail(platform::ByteArray& body) {
  body.setPosition(0);
  RankInfo::RankDetail(body);
}

}  // namespace commerce

namespace core {

std::shared_ptr<commerce::RankData> Data::rank() { return createObject<commerce::RankData>(); }

}  // namespace core
