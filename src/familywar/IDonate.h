#pragma once

#include <cstdint>
#include <functional>

#include "core/mvc/window/IContent.h"
#include "family/FamilyTabs.h"

namespace familywar {

// The donation window as its controller reaches it.
class IDonate : public core::IContent {
 public:
  static constexpr int STATE_TODAY_DONATE = 0;
  static constexpr int STATE_HISTORY_DONATE = 1;

  // The own family contribution.
  virtual void updateMyDonate(std::int64_t value) = 0;
  // The own beads in thousands, also the most the entry takes; the entry goes back to "0".
  virtual void updateMyResources(std::int32_t value) = 0;
  // Rebuilds the ranking rows from the own family's today's or total donations.
  virtual void updatePersonList(bool today) = 0;
  // The ranking tab shown.
  virtual int state() const = 0;
  virtual family::FamilyTabs& tabs() = 0;
  virtual void clear() = 0;

  std::function<void()> onClose;
  std::function<void()> onBuy;
  // The thousands of beads the player asks to give.
  std::function<void(std::int32_t)> onDonate;
  std::function<void()> onTodayDonate;
  std::function<void()> onHistoryDonate;
};

}  // namespace familywar
