/*
 * Holds one farm's fields and answers questions about them by walking the list, where a field's id
 * is also its index.
 */
#include "home/FarmInfo.h"

#include <algorithm>

#include "home/FarmData.h"

namespace home {

FarmInfo::FarmInfo(bool mine, std::string owner, const platform::Loop* clock)
    : isMine(mine), ownerName(std::move(owner)) {
  for (int id = 0; id < FarmData::MAX_FIELD_NUM; ++id) {
    fieldList.push_back(std::make_shared<FieldInfo>(id, clock));
  }
}

FieldInfoPtr FarmInfo::getFieldById(int id) const {
  if (id < 0 || id >= static_cast<int>(fieldList.size())) return nullptr;
  return fieldList[static_cast<std::size_t>(id)];
}

int FarmInfo::exceptionCount() const {
  return static_cast<int>(
      std::count_if(fieldList.begin(), fieldList.end(),
                    [](const FieldInfoPtr& field) { return field->exception; }));
}

bool FarmInfo::isCanSteal() const {
  return std::any_of(fieldList.begin(), fieldList.end(),
                     [](const FieldInfoPtr& field) { return field->canSteal; });
}

int FarmInfo::unLockFieldCount() const {
  int count = 0;
  for (const FieldInfoPtr& field : fieldList) {
    // States 2 to 4 count as unlocked: 3, 2, 1, 0 gives 2, and an unlocked field after a gap is
    // not counted.
    if (field->state < FarmData::FIELD_CAN_PLAN || field->state > FarmData::FIELD_HAD_MATURE) break;
    ++count;
  }
  return count;
}

void FarmInfo::setUnLockAbleField() {
  if (!isMine) return;
  // The count is also the id of the next field; at 12 the lookup gives null and nothing changes.
  if (const FieldInfoPtr next = getFieldById(unLockFieldCount())) {
    next->state = FarmData::FIELD_CAN_UNLOCK;
  }
}

}  // namespace home
