#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace family {

// The family texts: the result-code table of the family operation results.
class FamilyLang {
 public:
  // Fills Tips from the language table; run by LangManager::init once the table is there.
  static void intit();

  // Family result code to text; a code without an entry has no text.
  static std::map<std::int32_t, std::string> Tips;
};

}  // namespace family
