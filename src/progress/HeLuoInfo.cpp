/*
 * Builds a goal's display text and award items from its configuration values and status.
 */
#include "progress/HeLuoInfo.h"

#include "items/ItemBase.h"
#include "progress/HeLuoData.h"

namespace progress {

std::string HeLuoInfo::getTargetInfo(bool forMini) const {
  if (forMini) return targetInfo;
  if (statue == HeLuoData::STATUS_CAN_COMPLATE) return targetInfo + "（可领取）";
  if (statue == HeLuoData::STATUS_COMPLATE) return targetInfo + "（已领取）";
  return targetInfo;
}

std::vector<std::shared_ptr<items::ItemBase>> HeLuoInfo::awardList() const {
  std::vector<std::shared_ptr<items::ItemBase>> out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto item = items::ItemBase::CreateItem(items[i], false);
    if (!item) continue;
    // Indexed by i, not by the size of `out`, so counts stay paired after a skipped item; an id
    // without a count gets 0.
    item->num(i < itemsNum.size() ? itemsNum[i] : 0);
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace progress
