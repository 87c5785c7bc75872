#pragma once

#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace town {

// The NPCs of the game configuration (section `Npcs`, rows `Npc`), read when asked for and
// cached for the run.
class NPCType {
 public:
  // The attributes of a row, in their configuration order.
  static inline const std::vector<std::string> DATA_FORMAT = {
      "id",        "townId",    "campId",     "funcName",   "title",
      "dialog",    "quest",     "shop",       "funcType1",  "funcName1",
      "funcType2", "funcName2", "funcType3",  "funcName3",  "Interactive",
      "topicon",   "Head",      "visual",     "x",          "z",
      "dir",       "level",     "BubbleType", "BubbleTime", "BubbleDialog"};
  // The family guardian of the own family city, which has no row.
  static constexpr int FAMILY_GUARD = -2;

  struct Npc {
    int id = 0;
    int townId = 0;
    core::CustomObject::Record attributes;  // the DATA_FORMAT attributes of the row, as text
    // An attribute's text; "" for an empty record.
    std::string field(const std::string& name) const;
  };

  // Binds the configuration's first `Npcs` section and forgets what was read before.
  static void init();
  // The record of the first row with that id; an empty one for the guardian and for an id
  // without a row.
  static const Npc& getNpc(int id);
  static std::string getName(int id);
  static int getTownIdByNpcId(int id);
  // The NPCs of the town in configuration order, built on the town's first call; empty for a
  // town that the town table does not hold.
  static const std::vector<Npc>& getNpcList(int townId);
};

}  // namespace town
