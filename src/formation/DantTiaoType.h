#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"
#include "core/RowCache.h"

namespace formation {

// The waves of the pet duel (the `DanTiao` rows of section `DanTiaos`). A wave is found by its
// id, made of the activity id, the panel (0 or 1), a 0 and the player's level. Records and
// their derived lists are built on first lookup and kept until the next `init`; every id
// without a row shares one empty wave.
class DantTiaoType {
 public:
  using Record = core::CustomObject::Record;

  static inline const std::vector<std::string> DanTiao_DATA_FORMAT = {
      "id",      "growpoint",    "monsters", "combatpower", "battlemonsters",
      "huodong", "supermonster", "money",    "gold",        "tulingzhu"};

  // One monster of a wave panel: its icon address and "<name>Lv.<level>".
  struct MonsterEntry {
    std::string sign;
    std::string name;

    bool operator==(const MonsterEntry&) const = default;
  };
  // What a wave panel shows: combat power, silver coins, earth spirit beads, ingots, then the
  // monsters.
  struct PanelList {
    int combatpower = 0;
    int money = 0;
    int tulingzhu = 0;
    int gold = 0;
    std::vector<MonsterEntry> monsters;
  };

  // Binds the section, counts its rows and empties the cache.
  static void init();

  // The wave's record; empty for an id without a row.
  static const Record& getMonsterList(int id);
  static const PanelList& getMonsterSignList(int id);
  // The sprite signs of the monsters that the wave's battles use.
  static const std::vector<std::string>& getWarMonsterSignList(int id);
  static const Record& getConfigByHuoDongId(int huoDongId, int type, int level);
  static const PanelList& getMonsterSignListByHuoDongId(int huoDongId, int type, int level);
  // The digits of the activity id, the panel type, 0 and the level, read as one number.
  static int waveId(int huoDongId, int type, int level);

  static inline pugi::xml_node DanTiaos_XML;
  // The number of rows of the section.
  static inline std::size_t SIZE = 0;

 private:
  // A wave's record and the lists derived from it, each built on first use.
  struct Wave {
    Record record;
    mutable std::optional<PanelList> monsterSignList;
    mutable std::optional<std::vector<std::string>> warMonsterSignList;
  };
  static inline core::RowCache<std::string, Wave> s_cache;
};

}  // namespace formation
