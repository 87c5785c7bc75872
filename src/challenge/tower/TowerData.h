#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace battle {
class WarData;
}  // namespace battle

namespace challenge::tower {

// The tower climb as the server last told it: the layers, the cool-down, the resets and
// attempts left, the latest award and the totals of every award, and the last battle report.
// Each field group that the update carries sets its change mark; the listening window reads
// the marked values and clears the marks with reset, so what arrives while no window listens
// waits for the next update a window hears. An update that ends early, or whose award names a
// negative count, changes nothing.
class TowerData : public core::SubData {
 public:
  // One running total of rewardList.
  struct Reward {
    std::string itemName;  // the name wrapped in its colour
    std::int64_t itemNum = 0;
    std::string icon;
    bool operator==(const Reward&) const = default;
  };

  TowerData();
  ~TowerData() override;

  // Reply 408: a flag word, then a field group for each set bit 0..10 (TowerDataEnum).
  void updateTowerInfo(platform::ByteArray& body);
  // Reply 412: the battle report, read from the body's start.
  void parseWar(platform::ByteArray& body);
  // Clears every mark. The stop mark goes too, so a stop that was applied once does not end
  // a later automatic climb at its next update.
  void reset();

  int currentLayer() const { return m_currentLayer; }
  int maxLayer() const { return m_maxLayer; }
  std::int32_t cdTime() const { return m_cdTime; }
  int leftTimes() const { return m_leftTimes; }
  int leftBuyTimes() const { return m_leftBuyTimes; }
  int packEmptyNum() const { return m_packEmptyNum; }
  int attackStrength() const { return m_attackStrength; }
  bool isStop() const { return m_isStop; }
  bool isFinish() const { return m_isFinish; }
  bool isSpeed() const { return m_isSpeed; }
  const std::string& reward() const { return m_reward; }
  const std::map<int, Reward>& rewardList() const { return m_rewardList; }
  const std::shared_ptr<battle::WarData>& warData() const { return m_warData; }

  bool isStopChanged() const { return m_isStopChanged; }
  bool isCurrentLayerChanged() const { return m_isCurrentLayerChanged; }
  bool isMaxLayerChanged() const { return m_isMaxLayerChanged; }
  bool isCdTimeChanged() const { return m_isCdTimeChanged; }
  bool isRewardChanged() const { return m_isRewardChanged; }
  bool isLeftTimesChanged() const { return m_isLeftTimesChanged; }
  bool isFinishChanged() const { return m_isFinishChanged; }
  bool isAttackStrengthChanged() const { return m_isAttackStrengthChanged; }
  bool isLeftBuyTimesChanged() const { return m_isLeftBuyTimesChanged; }

 private:
  int m_currentLayer = 0;
  int m_maxLayer = 0;
  std::int32_t m_cdTime = 0;
  int m_leftTimes = 0;
  int m_leftBuyTimes = 0;
  int m_packEmptyNum = 0;
  int m_attackStrength = 0;
  bool m_isStop = false;
  bool m_isFinish = false;
  bool m_isSpeed = false;
  std::string m_reward;
  std::map<int, Reward> m_rewardList;
  std::shared_ptr<battle::WarData> m_warData;

  bool m_isStopChanged = false;
  bool m_isCurrentLayerChanged = false;
  bool m_isMaxLayerChanged = false;
  bool m_isCdTimeChanged = false;
  bool m_isRewardChanged = false;
  bool m_isLeftTimesChanged = false;
  bool m_isFinishChanged = false;
  bool m_isAttackStrengthChanged = false;
  bool m_isLeftBuyTimesChanged = false;
};

}  // namespace challenge::tower
