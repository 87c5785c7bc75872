#pragma once

#include <string>
#include <string_view>

#include "town/QuestType.h"

namespace town {

// A way-finding link: a kind digit, a comma and a target, carried by the quest texts as the
// target of "event:" anchors. Kind 0 names an NPC id, 1 a mission id, 2 a window by its
// getter name (ViewNames).
struct WayFindingLink {
  static constexpr int LINK_NPC = 0;
  static constexpr int LINK_SCENE = 1;
  static constexpr int LINK_UI = 2;
  // Longer texts are no link: they read as kind 0 with an empty id.
  static constexpr std::size_t MAX_LENGTH = 256;

  int kind = LINK_NPC;
  std::string id;

  // The parts at commas: the first read as an integer (0 when it is no number), the second
  // the id; further parts are ignored.
  static WayFindingLink parse(std::string_view text);
  static std::string make(int kind, std::string_view id);
  // The target of the first "event:" anchor of an HTML text, up to the next double quote;
  // empty without one.
  static std::string targetOf(std::string_view html);

  // What accepting a quest leads on to: a main quest other than 19, 101, 102, 104 and 113
  // finds its way (quest 8 opens the research function instead); the others do nothing.
  enum class FollowUp { None, OpenQiShu, WayFinding };
  static FollowUp followUp(int questId, const QuestType::Record& quest);
  // The link a newly accepted quest finds its way by: its monsters' or items' mission, its
  // challenge mission, else its hand-in NPC; empty when it has none.
  static std::string afterAccept(const QuestType::Record& quest);
};

}  // namespace town
