/*
 * Binds the replies of the arena's module to the arena model, whose parsers read the raw bodies
 * themselves. CHALLENGE and OPERATE have no reply number of their own, so they are listed but get
 * no handler.
 */
#include "challenge/Mod_SuperSport.h"

#include "challenge/arena/SuperSportData.h"
#include "core/mvc/connection/Data.h"

namespace challenge {

const core::ActionList& Mod_SuperSport::Actions() {
  static const core::ActionList list{{"GET_INFO", &GET_INFO},
                                     {"CHALLENGE", &CHALLENGE},
                                     {"OPERATE", &OPERATE},
                                     {"GET_RANK_LIST", &GET_RANK_LIST},
                                     {"CLEAR_CD_SUC", &CLEAR_CD_SUC}};
  return list;
}

void Mod_SuperSport::registerHandlers(core::Data& data) {
  // Fetched once and captured by value, so the three handlers work on one arena model.
  const auto arena = data.superSport();
  data.registerDataCallback(GET_INFO,
                            [arena](const core::Reply& reply) { arena->updateInfo(reply.body); });
  data.registerDataCallback(
      GET_RANK_LIST, [arena](const core::Reply& reply) { arena->updateRankList(reply.body); });
  data.registerDataCallback(CLEAR_CD_SUC, [arena](const core::Reply& reply) {
    arena->updateClearCDState(reply.body);
  });
}

}  // namespace challenge
