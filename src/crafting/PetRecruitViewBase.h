#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "crafting/PetRecruitEntry.h"

namespace crafting {

// What both recruit windows do alike: tell the server the player enters the zoo, follow the
// arriving pets (reply 210) and the recruit states (push 598) while built, recruit an entry
// without asking or checking its price, whatever currency it asks (the server decides), and
// show the home's pet results (reply 751) as tips while open.
class PetRecruitViewBase : public core::SubView {
 public:
  // The operations of the recruit request.
  static constexpr int ZOO_REQUEST_RECUIT_PET = 0;
  static constexpr int ZOO_REQUEST_DROP_STORAGE_PET = 4;
  static constexpr int ZOO_REQUEST_DROP_BAG_PET = 5;

  // The home's pet operation results, shown as tips while the window is open.
  static const std::vector<std::int32_t>& PetResults();

  // Sends the recruit request of the entry, then lets the toolbar show the next function
  // unlock: now in town, else at the next town entry.
  void requestRecruit(const PetRecruitEntry& entry);
  virtual void update() = 0;

 protected:
  // ENTER_BUILDING of the zoo with the player's own id.
  void enterZoo();
  // `update` runs after each 210 and 598 until unfollow; the result tips are hooked once.
  void follow();
  void unfollow();
  // The player's reputation now.
  std::int64_t myFame() const;
  // Puts the window up when it is not, then hints the guide's tips at it after update.
  void showDelayTip();

 private:
  core::DataListener m_update;
  std::vector<core::DataListener> m_resultTips;
};

}  // namespace crafting
