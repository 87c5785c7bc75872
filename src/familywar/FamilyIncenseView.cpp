#include "familywar/FamilyIncenseView.h"

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"

namespace familywar {

void FamilyIncenseView::update() {
  const auto player = _data->player();
  shownUsed = player->familyIncenseTimes;
  shownBuyLeft = player->familyIncenseLeftBuyTimes;
  shownBuyPrice = player->familyIncenseBuyNeedGold;
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyIncenseView> View::familyIncense() {
  return createObject<familywar::FamilyIncenseView>();
}

}  // namespace core
