#include "activity/ActiveData.h"

#include "character/Mod_Player.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"

namespace activity {

void ActiveData::bindPlayerReplies(core::Data& data) {
  using character::Mod_Player;
  core::bindReader(data, Mod_Player::RequestActiveValue, &ActiveData::onRequestActiveValue);
  core::bindReader(data, Mod_Player::MonthActiveValueChange, &ActiveData::onMonthActiveValueChange);
  core::bindReader(data, Mod_Player::ReceiveAwardInfo, &ActiveData::ReceiveAwardInfo);
  core::bindReader(data, Mod_Player::TIME_ACTIVITY, &ActiveData::updateTimeActivityList);
  core::bindReader(data, Mod_Player::TIME_ACTIVITY_UPDATE, &ActiveData::updateTimeActivity);
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::ActiveData> Data::active() {
  return createObject<activity::ActiveData>();
}

}  // namespace core
