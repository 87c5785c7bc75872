#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace family {

// The family texts: the result-code table of the operation results and the texts that the
// family windows and activities show, read from the language table at the moment of use.
class FamilyLang {
 public:
  // Fills Tips from the language table; run by LangManager::init once the table is there.
  static void intit();

  // Result code to text; a code without an entry has no text.
  static const std::map<std::int32_t, std::string>& Tips();

  static std::string HASJOINED_FAILED();
  static std::string LEVEL_FAILED();
  static std::string GOLD_FAILED();
  static std::string JOIN_LEVEL_FAILED();
  static std::string NAME_LEGTH_ERROR();
  static std::string FAMILY_CREATE_COST();
  static std::string INVITE_JOIN();
  static std::string FAMILY_INFO();
  static std::string RENAME_COST();
  static std::string RENAME_SURE();
  static std::string NO_PERMISSION();
  static std::string RELOGO_SURE();
  static std::string LEADER_EXIT_TIP();
  static std::string REFUSE_APPLY();
  static std::string TRANSFER_MUST_ONLINE();
  static std::string DEVELOP_NEED();
  static std::string SHOP_ITEM_UNDEVELOP();
  static std::string FAMILY_INCENSE_CONDITION1();
  static std::string FAMILY_INCENSE_CONDITION2();
  static std::string FAMILY_INCENSE_CONDITION3();
};

}  // namespace family
