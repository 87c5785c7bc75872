#pragma once

#include <map>
#include <string>

#include "core/mvc/registry/SubData.h"

namespace familywar {

// The family activity list's model.
class FamilyFuncListData : public core::SubData {
 public:
  // Fills warNames; run by LangManager::init once the language table is there.
  static void init();

  // Family-war fight phase to the name of its round.
  static std::map<int, std::string> warNames;
};

}  // namespace familywar
