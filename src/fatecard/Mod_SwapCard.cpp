/*
 * Lists the card-flipping room's action records by name and connects its three pushes to the
 * readers of SwapcardData. The four other listed records are requests without a reply number.
 */
#include "fatecard/Mod_SwapCard.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "fatecard/room/SwapcardData.h"

namespace fatecard {

const core::ActionList& Mod_SwapCard::Actions() {
  // OperatorItem is left out, so a lookup by name through this list does not find it.
  static const core::ActionList list{
      {"EnterRoom", &EnterRoom},           {"FlipCard", &FlipCard},
      {"SeleteCard", &SeleteCard},         {"UpdateRoom", &UpdateRoom},
      {"SwapCardResult", &SwapCardResult}, {"RoomItemList", &RoomItemList},
      {"UpdateRoomItem", &UpdateRoomItem},
  };
  return list;
}

void Mod_SwapCard::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, SwapCardResult, &SwapcardData::swapCardResult);
  core::bindStrictReader(data, RoomItemList, &SwapcardData::roomItemList);
  core::bindStrictReader(data, UpdateRoomItem, &SwapcardData::updataRoomItem);
}

}  // namespace fatecard
