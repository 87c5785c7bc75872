/*
 * Adapts the shared pet cell to the paged grid, which hands it data without a type.
 */
#include "crafting/PetRecruitItem.h"

#include <cstdlib>

namespace crafting {

PetRecruitItem::PetRecruitItem() : PetRecruitCell("PetRecruitItem", "PetRecruitPhone") {}

void PetRecruitItem::setData(Datum datum) {
  m_data = std::move(datum);
  // The cast is unchecked, so a datum has to be a PetRecruitEntry or null; null hides the cell and
  // leaves both extra texts as they were.
  const auto entry = std::static_pointer_cast<const PetRecruitEntry>(m_data);
  draw(entry ? std::optional<PetRecruitEntry>(*entry) : std::nullopt);
  if (!entry) return;
  setText("_TxtFame", "声望:" + std::to_string(entry->fame));
  const bool priced = std::atoll(entry->cost.c_str()) > 0;
  setText("_TxtMoney", priced ? entry->costName + ":" + entry->cost : std::string());
}

void PetRecruitItem::clear() {
  m_data.reset();
  clearCell();
}

}  // namespace crafting
