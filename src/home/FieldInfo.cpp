/*
 * Holds a field's crop data and derives its countdown from two stored values, the seconds left and
 * the moment they were set, so no timer has to tick.
 */
#include "home/FieldInfo.h"

#include <algorithm>

#include "home/FarmData.h"
#include "home/FarmType.h"
#include "launcher/ServerConfig.h"
#include "platform/core/Loop.h"

namespace home {

FieldInfo::FieldInfo(int fieldId, const platform::Loop* clock) : id(fieldId), m_clock(clock) {}

void FieldInfo::setCropId(int crop) {
  m_cropId = crop;
  // Clearing the crop leaves the fields copied from the previous one as they were.
  if (crop == -1) return;
  const FarmType::Crop& row = FarmType::getCrop(crop);
  cropName = row.name;
  cropType = row.type;
  cropLevel = row.level;
  baseProduction = row.production;
  matureTime = row.times;
  productionName = row.productionName;
  icon = FarmData::cropIcon(row.type);
  iconSmall = FarmData::cropIcon(row.type, FarmData::CropIconSmallSuffix);
}

std::int64_t FieldInfo::nowSeconds() const {
  return m_clock == nullptr ? 0 : m_clock->getTimer() / 1000;
}

int FieldInfo::leftTime() const {
  // 600 seconds set at second 50 read 570 at second 80 and 0 from second 650 on.
  return static_cast<int>(std::max<std::int64_t>(0, m_leftTime - (nowSeconds() - m_setAt)));
}

void FieldInfo::setLeftTime(std::uint32_t seconds) {
  m_leftTime = seconds;
  m_setAt = nowSeconds();
}

bool FieldInfo::canQiangShou() const {
  if (matureTime <= 0) return false;
  const std::int64_t passed = static_cast<std::int64_t>(matureTime) - leftTime();
  // Multiplied out in 64 bits to avoid fractions: at 50 percent, 1800 of 3600 seconds gives 180000
  // >= 180000, which is enough.
  return passed * 100 >=
         static_cast<std::int64_t>(launcher::ServerConfig::ForceReapNeedCropTimePercent) *
             matureTime;
}

int FieldInfo::forceReapYield() const {
  return static_cast<int>(static_cast<std::int64_t>(yield) *
                          (100 - launcher::ServerConfig::ForceReapLossPercent) / 100);
}

}  // namespace home
