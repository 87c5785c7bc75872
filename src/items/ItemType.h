#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace items {

// Item configuration lookups: one record per table id (and level, for soul items) from the
// item sections of the game configuration, each section looked up on first use and each
// record cached for the run; every id without a row shares one empty record.
class ItemType {
 public:
  using Record = core::CustomObject::Record;

  // Pseudo table ids of the currencies; their class 99 names no section.
  static constexpr int Ingot = 99998;
  static constexpr int Coin = 99999;

  // Seven flags per rule (1 = allowed): 0 discard, 1 sell, 2 use or equip, 3 to 6 unread.
  using Rule = std::array<int, 7>;
  static constexpr std::array<Rule, 11> ITEM_RULES{{
      {0, 0, 1, 0, 0, 0, 1},
      {1, 1, 0, 0, 0, 0, 1},
      {1, 1, 1, 1, 0, 0, 1},
      {1, 1, 0, 0, 0, 0, 1},
      {0, 0, 0, 0, 0, 0, 0},
      {1, 0, 1, 1, 0, 0, 1},
      {1, 1, 1, 1, 0, 0, 1},
      {1, 1, 0, 1, 0, 0, 1},
      {0, 0, 0, 0, 0, 0, 0},
      {1, 0, 0, 0, 0, 0, 0},
      {0, 0, 1, 1, 1, 0, 0},
  }};
  // Flag `flag` of rule `rule` (1 to 11); any other rule allows nothing.
  static bool ruleAllows(int rule, int flag);

  // A field's text ("" when absent) and its integer value (0 when empty).
  static std::string field(const Record& record, const std::string& name);
  static int intField(const Record& record, const std::string& name);

  // Forgets the sections and the cache; the configuration bootstrap runs it with every reader.
  static void init();

  // The record of a table id at a level; level 0 keys by the id alone. Soul items (class 17)
  // match their row's level too; other classes ignore it.
  static const Record& getItemInfoById(int id, int level = 1);
  static std::string getName(int id);
  static std::string getImg(int id);
  static std::uint32_t getItemColor(int id);
  // The name in a font element of the item colour.
  static std::string getItemColorName(int id, int level = 1);
  // The name at size 18 in the item colour, underlined.
  static std::string getHtmlItemTip(int id);
  // The item class: the first two digits of the table id.
  static int getItemType(int id);
  // Always the empty text.
  static std::string getItemSuffix(int itemId);
  // The soul items offered in the soul exchange (`exchangechip` above 0), in document order.
  static const std::vector<const Record*>& getExchangeMingHun();
  // The glyph that teaches a skill; null when none does.
  static const Record* getGlyphItemBySkillId(int skillId);
  // The first soul row of that fate-card hand cell, whatever its level.
  static const Record& getMingHunInfoByTypeAndSerial(int type, int serial);
};

}  // namespace items
