/*
 * Defines the event that carries game-wide changes: a type string that listeners register for and
 * a payload of any type. Sender and listener must agree on the payload's type for each event,
 * since the compiler cannot check it.
 */
#pragma once

#include <any>
#include <string>

#include "platform/core/Event.h"

namespace core {

// A game-wide change notice with a free payload.
class GameEvent : public platform::Event {
 public:
  // Events are matched by these strings, not by the constants' names, and the two differ in
  // places, as in "plaerLevelChange". Use the constants rather than typing the text.
  static constexpr const char* ONE_BUILDING_UPGRADE = "oneBuildingUpgrade";
  static constexpr const char* ONE_BUILDING_BUILD_SUCCESS = "oneBuildingBuildSuccess";
  static constexpr const char* TECHNOLOGY_UPGRADE_SUCCESS = "technologyUpgadeSuccess";
  static constexpr const char* EM_SPIRITSTONE_SYNTHETIZE_SUCCESS =
      "EM_SPIRITSTONE_SYNTHETIZE_SUCCESS";
  static constexpr const char* EM_SPIRITLINGPO_SYNTHETIZE_SUCCESS =
      "EM_SPIRITLINGPO_SYNTHETIZE_SUCCESS";
  static constexpr const char* Player_CurrentReputation_Change = "plaerCurrentReputationChange";
  static constexpr const char* Player_Level_Change = "plaerLevelChange";
  static constexpr const char* Player_ActionPoint_Change = "plaerActionPointChange";
  static constexpr const char* Player_Money_Change = "plaerMoneyChange";
  static constexpr const char* Player_Gold_Change = "plaerGoldChange";
  static constexpr const char* Player_HunLi_Change = "plaerHunLiChange";
  static constexpr const char* Mail_Status_Change = "mailStatusChange";
  static constexpr const char* Pet_Level_Change = "petLevelChange";
  static constexpr const char* Sao_Dang_Hero_Com = "saoDangHeroCom";

  // Without arguments beyond the type, the event has an empty payload, does not bubble and cannot
  // be cancelled.
  explicit GameEvent(std::string type, std::any data = {}, bool bubbles = false,
                     bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), data(std::move(data)) {}

  // Read it with std::any_cast and the exact type stored; another type or an empty payload throws
  // std::bad_any_cast when cast by value.
  std::any data;
};

}  // namespace core
