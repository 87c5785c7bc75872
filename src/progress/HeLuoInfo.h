#pragma once

#include <memory>
#include <string>
#include <vector>

namespace items {
class ItemBase;
}  // namespace items

namespace progress {

// One goal of the goal chain: its position in the chain, its texts and award items from the
// configuration and its status (one of HeLuoData's).
struct HeLuoInfo {
  int id = 0;
  std::string targetName;
  std::string targetInfo;        // the row's `targetDes`
  std::string targetInfoDetail{};  // the row's `targetDetial`
  int statue = 0;
  // Position i: the table id of the i-th award item and its count.
  std::vector<int> items{};
  std::vector<int> itemsNum{};

  // The goal text; the full form adds "（可领取）" to a claimable goal and "（已领取）" to a
  // claimed one.
  std::string getTargetInfo(bool forMini = false) const;
  // The award items, unregistered, with their counts; an id of an item class the factory does
  // not make is skipped and the next item moves up.
  std::vector<std::shared_ptr<items::ItemBase>> awardList() const;
};

}  // namespace progress
