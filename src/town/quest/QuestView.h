#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace town {

class Quest;

// The quest log and the way finding of the quest texts. The log's window is made at its
// first opening and kept for the run; while open it does not follow the quest pushes: its
// list is drawn when it opens, when a tab is chosen and when a give-up is confirmed.
class QuestView : public core::SubView {
 public:
  static constexpr const char* ASSET = "Quest";

  QuestView();
  ~QuestView() override;

  // Opens the log on its current tab; nothing when it is open.
  void show() override;
  // Takes the log off the window layer.
  void hide();
  void close() override;
  // The window stays for the run.
  void clear() override {}

  // Each draws its tab's list while that tab is current.
  void ListAcceptedQuest();
  void listAcceptableQuest();
  void DetailQuest(int questId);
  // Walks to the accepting NPC of this town, whose dialog accepts the quest.
  void AcceptQuest(int questId, int beginTownId, int beginNPCId);
  // Asks to give the quest up; the confirmation draws the list again.
  void AbortQuest(int questId);

  // Follows a way-finding link: walks to an NPC (travelling to its town first), leads to a
  // mission, or opens a window by its getter name. Meditation ends first.
  void WayFinding(const std::string& link);
  void moveToNpc(int townId, int npcId);
  void moveToMission(int townId, int missionId, const std::string& info);

  const std::shared_ptr<Quest>& layoutObject() const { return m_quest; }

 private:
  void open();
  // Draws the current tab's list again.
  void refresh();
  int playerTown() const;

  std::shared_ptr<Quest> m_quest;
  core::DataListener m_abandoned;
};

}  // namespace town
