#pragma once

#include <memory>
#include <string>
#include <vector>

#include "home/FieldInfo.h"

namespace home {

// One farm: the owner and twelve fields, ids 0..11, all created locked.
class FarmInfo {
 public:
  FarmInfo(bool mine, std::string owner, const platform::Loop* clock);

  bool isMine = false;
  std::string ownerName;
  std::string ownerGuid;
  std::vector<FieldInfoPtr> fieldList;

  // Entry `id`; null outside 0..11.
  FieldInfoPtr getFieldById(int id) const;
  int exceptionCount() const;
  bool isCanSteal() const;
  // The unbroken run of unlocked fields from field 0.
  int unLockFieldCount() const;
  // Own farm only: the first field after that run becomes unlockable.
  void setUnLockAbleField();
};
using FarmInfoPtr = std::shared_ptr<FarmInfo>;

}  // namespace home
