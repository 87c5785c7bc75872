/*
 * Ties the gift push to GiftData::upateGift; the claim request has no reply number and so gets no
 * reader.
 */
#include "activity/Mod_Gift.h"

#include "activity/GiftData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"

namespace activity {

const core::ActionList& Mod_Gift::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Gift::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, GIF_UPDATE, &GiftData::upateGift);
}

}  // namespace activity
