/*
 * Gives the texts under which View parks delayed actions. delayExecute stores a callback under
 * such a text and triggerDelayed looks it up again, so both callers have to use the same constant.
 */
#pragma once

namespace core {

// Kinds of the view root's delayed actions, by their key texts.
struct DelayType {
  static constexpr const char* WayFinding = "WayFinding";
  static constexpr const char* MoveToPortal = "MoveToPortal";
  static constexpr const char* AutoEnterMission = "AutoEnterMission";
  static constexpr const char* LevelUp = "LevelUp";
  // The text is the map key, not the constant's name: an action parked here is found under
  // "TechLevelUp".
  static constexpr const char* BuildLevelUp = "TechLevelUp";
  static constexpr const char* ScienceLevelUp = "SkillLevelUp";
  // View::delayExecute compares the kind with this text to chain a second action instead of
  // replacing the first.
  static constexpr const char* OpenFunction = "OpenFunction";
  static constexpr const char* Experience = "Experience";
  static constexpr const char* ProcessTips = "ProcessTips";
  static constexpr const char* UpdateHealth = "Health";
  static constexpr const char* HealthUpdateMessage = "HealthUpdateMessage";
  static constexpr const char* PartnerUpgrade = "PartnerUpgrade";
  static constexpr const char* QuestTrace = "QuestTrace";
  static constexpr const char* Partners = "Partners";
  static constexpr const char* PartnersCount = "PartnersCount";
  static constexpr const char* Research = "Research";
  static constexpr const char* MissionAward = "MissionAward";
  static constexpr const char* ITEM_GET = "ItemGet";
};

}  // namespace core
