#pragma once

#include <string>

namespace mission {

// Texts of the mission chooser's view.
class ChooseMissionViewLang {
 public:
  static std::string LoadAssets();
  // The arrow label of a quest's preselection; a label equal to it marks a quest one.
  static std::string QuestMission();
  static std::string ItemMission();
  static std::string Yes();
  static std::string No();
  // "$<1>" the price.
  static std::string RefreshHeroConfirm();
  // "$<1>" the total price.
  static std::string RefreshHeroAllConfirm();
  static std::string NoRefreshTimer();
  static std::string Vip_NoRefreshTimer();
  static std::string NoHeroMission();
  // No town holds hero missions open to the player.
  static std::string NoHeroTown();
  // The refresh came within the repeat guard's time and was not sent.
  static std::string RefreshTooSoon();
};

}  // namespace mission
