/*
 * Lists the fate-card hand's action records by name and connects its pushes to the readers of
 * MingPaiData. Four of the six listed records are bound; MingPaiLevelUp and MingHunLevelUp are
 * requests without a reply number, so they have no reader to bind.
 */
#include "fatecard/Mod_MingPai.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "fatecard/hand/MingPaiData.h"

namespace fatecard {

const core::ActionList& Mod_MingPai::Actions() {
  static const core::ActionList list{
      {"newMingPai", &newMingPai},
      {"updateMingHunAttr", &updateMingHunAttr},
      {"updateMingHunPos", &updateMingHunPos},
      {"updateMingHunSwap", &updateMingHunSwap},
      {"MingPaiLevelUp", &MingPaiLevelUp},
      {"MingHunLevelUp", &MingHunLevelUp},
  };
  return list;
}

void Mod_MingPai::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, newMingPai, &MingPaiData::newMingPai);
  core::bindStrictReader(data, updateMingHunAttr, &MingPaiData::updateMingHunAttr);
  core::bindStrictReader(data, updateMingHunPos, &MingPaiData::updateMingHunPos);
  core::bindStrictReader(data, updateMingHunSwap, &MingPaiData::updateMingHunSwap);
}

}  // namespace fatecard
