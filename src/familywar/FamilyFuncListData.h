#pragma once

#include <map>
#include <string>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace familywar {

// The family activity list's model.
class FamilyFuncListData : public core::SubData {
 public:
  // Fills warNames; run by LangManager::init once the language table is there.
  static void init();

  // The war state of reply 786: phase, signed up (1 yes), still in (1 yes). A body shorter
  // than the three ints changes nothing.
  bool updateFamilyWarStatus(platform::ByteArray& body);

  // The war operation (FamilyWarActivityEnum) that fits the phase and the two flags; a phase
  // outside the tournament's gives -1, no operation.
  int getFlag() const;

  int state = -1;  // FamilyWarBettingEnum; -1 until the first reply
  bool isSign = false;
  bool isWinner = false;

  // Family-war fight phase to the name of its round.
  static std::map<int, std::string> warNames;
};

}  // namespace familywar
