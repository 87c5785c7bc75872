#pragma once

#include <string>
#include <vector>

#include "core/mvc/registry/SubController.h"
#include "timedevent/MengYanData.h"
#include "timedevent/MengYanType.h"

namespace timedevent {

// The nightmare tower's values for its windows, from the model and the configuration.
class MengYanController : public core::SubControllerWithOwnData<MengYanData> {
 public:
  struct Award {
    std::string tip;  // HTML
    bool canGet = true;
  };
  struct Monster {
    int pos = 0;
    int id = 0;
    std::string name;
    std::string model;
    std::string sayWords;
  };
  struct Infos {
    int fame = 0;
    std::int64_t money = 0;
    int fameTotal = 0;
    std::int64_t moneyTotal = 0;
    int layer = 0;
    int rank = 0;
    int TLZ = 0;
  };

  // The award tips of the layers 3, 2 and 1, in that order.
  std::vector<Award> getAwardList() const;
  // The title "第N层奖励", then each item of the layer's lists in its colour; no item is made.
  static std::string getAwardTip(const BoneBonu& bonus);
  std::vector<Monster> getMonsterList() const;
  const std::vector<MengYanRankRow>& getRankingList() const { return ownData->rankingList; }
  // What the current layer pays (nothing for a layer reached before), the sums up to the best
  // layer, the layer, the own rank and the layer's earth spirit beads.
  Infos getInfos() const;
  // The named attribute summed over the layers first to last; 0 when first > last.
  static int getAwardValue(int first, int last, const std::string& attribute);

 private:
  int playerLevel() const;
};

}  // namespace timedevent
