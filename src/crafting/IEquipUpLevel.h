/*
 * Lets the forge window drive its upgrade tab without knowing the pane behind it. Equipment and
 * details go in through the update methods, and the player's choices come back through the
 * callbacks.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "crafting/EquipEntry.h"

namespace shell {
class ITip;
}

namespace crafting {

// The forge's upgrade tab as its window sees it.
class IEquipUpLevel : public core::IContent {
 public:
  using EntryCallback = std::function<void(const UpLevelEntry&)>;
  using VipCallback = std::function<void(const UpLevelEntry&, const std::vector<int>&)>;

  virtual void init() = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  virtual void setOnSelectEquip(EntryCallback callback) = 0;
  virtual void setOnUpgrade(EntryCallback callback) = 0;
  // Unlike setOnUpgrade, this passes a list of numbers along with the entry.
  virtual void setOnUpgradeVip(VipCallback callback) = 0;
  virtual void setOnClickMaterial(std::function<void(int)> callback) = 0;
  virtual void updateEquip(const std::vector<UpLevelEntry>& list) = 0;
  virtual void updateDetailed(const UpLevelDetail& detail) = 0;
  // Selects by the guid text, not by a position in the list.
  virtual void selectEquBy(const std::string& guid) = 0;
  virtual void enabledVipBtn(bool on) = 0;
  virtual void showEffect() = 0;
  virtual void clear() = 0;
};

}  // namespace crafting
