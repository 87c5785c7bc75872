#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "town/NpcData.h"

namespace town {

class NPCDialog;

// The dialog of the NPC talked to: asks for its events, shows its line and links, takes the
// player through a quest's pages to accepting or handing it in, and opens its services.
class NPCDialogView : public core::SubView {
 public:
  static constexpr const char* GUARDIAN_GREETING = "为我捐献吧，孩子们！";
  static constexpr const char* FATE_CARD_TIP = "沃代不放在NPC身上了";

  NPCDialogView();
  ~NPCDialogView() override;

  // Asks for the NPC's events and draws the dialog at each answer for that NPC; the family
  // guardian (NPCType::FAMILY_GUARD) has none and is drawn at once.
  void show() override;
  // Leaves the window layer and releases a waiting level-up effect.
  void close() override;
  void clear() override {}

  const std::shared_ptr<NPCDialog>& layoutObject() const { return m_dialog; }
  // The quest last accepted or handed in through the dialog; 0 before.
  int currentQuest() const { return m_currentQuest; }

  // Set by the caller before show; a table NPC's sign becomes its portrait sign.
  int npcId = 0;
  std::string npcName;
  std::string npcSign;

 private:
  void onEventList();
  void drawWhenLoaded();
  void draw();
  void open();
  // Asks for the events again; the answer keeps the dialog open only while a quest waits to
  // be accepted or handed in.
  void refresh();
  void onAccept(int questId);
  void accepted(int questId);
  // The chat panel's line of a quest accepted or handed in.
  void questChatLine(const std::string& text, int questId);
  void onComplete(int questId);
  void onFeature(const NpcData::Event& event);
  void openShop(const NpcData::Event& event);
  void openWareHouse(const NpcData::Event& event);
  void fateCardTip(const NpcData::Event& event);
  void openKeys(const NpcData::Event& event);
  void openPetRecruit(const NpcData::Event& event);
  void openFamilyIncense(const NpcData::Event& event);
  void openFamilyGuard(const NpcData::Event& event);
  void familyOperate(const NpcData::Event& event);
  void enterFamilyWar(const NpcData::Event& event);

  std::shared_ptr<NPCDialog> m_dialog;  // made at the first drawing, kept for the run
  core::DataListener m_eventList;
  int m_currentQuest = 0;
  bool m_refresh = false;
};

}  // namespace town
