#pragma once

#include <functional>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "crafting/EquipEntry.h"

namespace shell {
class ITip;
}

namespace crafting {

// The forge's strengthen tab as its window sees it.
class IEquipStrengthen : public core::IContent {
 public:
  using EntryCallback = std::function<void(const StrengthenEntry&)>;

  virtual void setOnStrengthen(EntryCallback callback) = 0;
  virtual void showEffect() = 0;
  virtual void updateEquipList(const std::vector<StrengthenEntry>& list) = 0;
  virtual void clear() = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  virtual void init() = 0;
  // Seconds of the strengthen cool-down; above 0 the cooling button shows the time left.
  virtual void setCoolTime(int seconds) = 0;
  virtual void setOnCoolTime(EntryCallback callback) = 0;
};

}  // namespace crafting
