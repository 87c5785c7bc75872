/*
 * Declares a title, a content and an action getter for each prompt kind, all static, without
 * parameters and returning std::string, because the table in ProcessTipsType.cpp stores them as
 * plain function pointers of that one type; a getter with another signature would not fit a row.
 */
#pragma once

#include <string>

namespace shell {

// The texts of the progress prompts, by kind.
class ProcessTipsTypeLang {
 public:
  static std::string NewTechnologyTitle();
  static std::string NewTechnologyContent();
  static std::string NewTechnologyAction();
  static std::string NewPetTitle();
  static std::string NewPetContent();
  static std::string NewPetAction();
  static std::string LiftPoolTitle();
  static std::string LiftPoolContent();
  static std::string LiftPoolAction();
  static std::string ActionPointTitle();
  static std::string ActionPointContent();
  static std::string ActionPointAction();
  static std::string CanDeployTitle();
  static std::string CanDeployContent();
  static std::string CanDeployAction();
  static std::string NewGiftTitle();
  static std::string NewGiftContent();
  static std::string NewGiftAction();
  static std::string NewSkillTitle();
  static std::string NewSkillContent();
  static std::string NewSkillAction();
};

}  // namespace shell
