#pragma once

#include "shell/processtips/ProcessTipsRecord.h"

namespace shell {

// The kinds of progress prompts and their fixed table.
class ProcessTipsType {
 public:
  static constexpr int NewTechnology = 1;
  static constexpr int NewPet = 2;
  static constexpr int LiftPool = 3;
  static constexpr int ActionPoint = 4;
  static constexpr int CanDeploy = 5;
  static constexpr int NewGift = 6;
  static constexpr int NewSkill = 7;

  // A new record of the kind; a kind without a row gives empty texts, an empty icon name
  // and priority 0.
  static ProcessTipsRecordPtr getTip(int kind);
};

}  // namespace shell
