/*
 * Ties the list push to FindBackData::updateExpList and offers an empty action list, so neither
 * request can be found there by name.
 */
#include "activity/Mod_FindBack.h"

#include "activity/FindBackData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"

namespace activity {

const core::ActionList& Mod_FindBack::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_FindBack::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, UPDATE_ALL_LIST, &FindBackData::updateExpList);
}

}  // namespace activity
