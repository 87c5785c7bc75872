/*
 * Gives an empty action list and binds the reply to REQUEST_DATA to MiJiData::updateNumByServer
 * through the strict reader.
 */
#include "progress/Mod_MiJi.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "progress/guide/MiJiData.h"

namespace progress {

const core::ActionList& Mod_MiJi::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_MiJi::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, REQUEST_DATA, &MiJiData::updateNumByServer);
}

}  // namespace progress
