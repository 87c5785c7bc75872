/*
 * Lists the ranking action for lookups and routes its reply to RankData::RankDetail, which reads
 * the body.
 */
#include "commerce/Mod_Rank.h"

#include "commerce/RankData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"

namespace commerce {

const core::ActionList& Mod_Rank::Actions() {
  static const core::ActionList list{{"RankDetail", &RankDetail}};
  return list;
}

void Mod_Rank::registerHandlers(core::Data& data) {
  core::bindReader(data, RankDetail, &RankData::RankDetail);
}

}  // namespace commerce
