#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Loop;
}  // namespace platform

namespace home {

// One field of a farm as the server last pushed it; its growth time counts down on the loop's
// clock from the moment it was assigned.
class FieldInfo {
 public:
  // `clock` may be null (time then stands at 0); it must outlive the field.
  FieldInfo(int id, const platform::Loop* clock);

  int id = 0;
  int state = 0;
  std::string cropName;
  int cropType = 0;
  int cropLevel = 0;
  int baseProduction = 0;
  int matureTime = 0;
  std::string productionName;
  std::string icon;
  std::string iconSmall;
  int yield = 0;
  int yieldWill = 0;
  bool exception = false;
  bool canSteal = false;

  // -1 for none; another value fills the crop's fields from the crop table.
  int cropId() const { return m_cropId; }
  void setCropId(int crop);
  // Seconds until maturity, never below 0.
  int leftTime() const;
  void setLeftTime(std::uint32_t seconds);
  // At least ForceReapNeedCropTimePercent of the growth time has passed; never for a crop
  // without a growth time.
  bool canQiangShou() const;
  // What a force reap yields now: the yield less ForceReapLossPercent, rounded down.
  int forceReapYield() const;

 private:
  std::int64_t nowSeconds() const;

  const platform::Loop* m_clock;
  int m_cropId = -1;
  std::int64_t m_leftTime = 0;
  std::int64_t m_setAt = 0;
};
using FieldInfoPtr = std::shared_ptr<FieldInfo>;

}  // namespace home
