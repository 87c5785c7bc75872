/*
 * Sends an NPC's family operation and runs one callback when the reply to it arrives. The listener
 * and the callback are held as a pair: a new operation replaces both, and the first reply clears
 * both.
 */
#include "town/NpcController.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "platform/core/WhileAlive.h"
#include "town/Mod_Npc.h"

namespace town {

bool NpcController::familyOperate(int npcId, const NpcData::Event& event,
                                  std::function<void()> onEntered) {
  // Without this the listener of an earlier operation would stay on the record and react to the
  // same reply.
  if (m_familyEntered) _data->cancelPatch(Mod_Npc::FamilyOperate, m_familyEntered);
  m_familyEntered = core::DataListener(
      platform::whileAlive(this, [](NpcController& self) { self.onFamilyEntered(); }));
  m_onEntered = std::move(onEntered);
  return _data->call(Mod_Npc::FamilyOperate, m_familyEntered, {npcId, event.Id, event.EventType},
                     false) == core::CallResult::Sent;
}

// Takes itself off before the callback runs, which may start another operation.
void NpcController::onFamilyEntered() {
  _data->cancelPatch(Mod_Npc::FamilyOperate, m_familyEntered);
  m_familyEntered = {};
  // Moved to a local first, so that a new familyOperate started inside the callback can store its
  // own callback without losing it to the reset.
  const auto entered = std::move(m_onEntered);
  m_onEntered = nullptr;
  if (entered) entered();
}

}  // namespace town

namespace core {

std::shared_ptr<town::NpcController> Controller::npcCtrl() {
  return createObject<town::NpcController>();
}

}  // namespace core
