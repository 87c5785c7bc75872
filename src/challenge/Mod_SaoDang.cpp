/*
 * Hands the body of push 406 to updateSaoDang of the sweep model, which does all the decoding;
 * nothing is listed by name.
 */
#include "challenge/Mod_SaoDang.h"

#include "challenge/SaoDangData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"

namespace challenge {

const core::ActionList& Mod_SaoDang::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_SaoDang::registerHandlers(core::Data& data) {
  core::bindReader(data, SAO_DANG_UPDATE, &SaoDangData::updateSaoDang);
}

}  // namespace challenge
