/*
 * Lists the escort actions and routes replies to the escort model, which each callback captures.
 */
#include "escort/Mod_Take_Bible.h"

#include "core/mvc/connection/Data.h"
#include "escort/TakeBibleData.h"

namespace escort {

const core::ActionList& Mod_Take_Bible::Actions() {
  static const core::ActionList list{
      {"GET_PLAYERS", &GET_PLAYERS}, {"REFRESH_ROLE", &REFRESH_ROLE}, {"START", &START}};
  return list;
}

void Mod_Take_Bible::registerHandlers(core::Data& data) {
  const auto model = data.takeBible();
  data.registerDataCallback(
      GET_PLAYERS, [model](const core::Reply& reply) { model->updatePlayerList(reply.body); });
  // This record declares a response type, so its answer is read from the parsed values, which can
  // be null; the other two take the reply body.
  data.registerDataCallback(REFRESH_ROLE, [model](const core::Reply& reply) {
    if (reply.values != nullptr) model->updateProtectedRole(*reply.values);
  });
  data.registerDataCallback(
      ADD_PLAYER, [model](const core::Reply& reply) { model->addPlayer(reply.body); });
}

}  // namespace escort
