/*
 * Fills a boss record from its start data and puts it at the fixed start position.
 */
#include "timedevent/BossInfo.h"

#include <utility>

namespace timedevent {

BossInfo::BossInfo(std::string sign_, int level, int bossId_, std::string groupId,
                   std::string name_, int townId, std::string sound)
    : mapId(townId),
      bossId(bossId_),
      bossGroupId(std::move(groupId)),
      lv(level),
      soundurl(std::move(sound)) {
  // Inherited members, which the initializer list can't name.
  x = START_X;
  y = START_Y;
  sign = std::move(sign_);
  name = std::move(name_);
}

}  // namespace timedevent
