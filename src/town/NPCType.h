#pragma once

#include <map>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace town {

// The NPCs of the game configuration (section `Npcs`, rows `Npc`), read when asked for.
class NPCType {
 public:
  struct Npc {
    int id = 0;
    int townId = 0;
    core::CustomObject::Record attributes;  // every attribute of the row, as text
  };

  // Binds the configuration's first `Npcs` section and forgets what was read before.
  static void init();
  // The NPCs of the town in configuration order; built on the town's first call.
  static const std::vector<Npc>& getNpcList(int townId);
  // Every attribute of the first row of that id, as text; empty for an id without a row.
  static const core::CustomObject::Record& getNpc(int id);

 private:
  static inline pugi::xml_node m_section;
  static inline std::map<int, std::vector<Npc>> m_townLists;
  static inline std::map<int, core::CustomObject::Record> m_npcs;
};

}  // namespace town
