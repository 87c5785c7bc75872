#pragma once

#include <functional>
#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/registry/SubController.h"
#include "town/NpcData.h"

namespace town {

// The NPC services' controller.
class NpcController : public core::SubControllerWithOwnData<NpcData> {
 public:
  // Sends the family operation of an NPC's event (sign-up, war scene, betting); onEntered runs
  // after the next family war scene entry only, not after later ones, and replaces the one of
  // an earlier operation still waiting. Whether it went out.
  bool familyOperate(int npcId, const NpcData::Event& event, std::function<void()> onEntered);

 private:
  void onFamilyEntered();

  core::DataListener m_familyEntered;  // the waiting listener of the next entry
  std::function<void()> m_onEntered;
};

}  // namespace town
