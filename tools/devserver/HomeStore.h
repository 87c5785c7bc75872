#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// The roles' farms and farm messages in tables of the accounts file. A role without stored
// fields has fields 0 and 1 open and the rest locked. The crops and field prices mirror the
// stand-in configuration (assets/dev/library.movie/config.xml: Crops, Fields).
class HomeStore {
 public:
  static constexpr int FIELDS = 12;
  static constexpr int OPEN_AT_START = 2;
  static constexpr int LOCKED = 0;
  static constexpr int OPEN = 2;
  static constexpr int GROWING = 3;
  static constexpr int RIPE = 4;
  static constexpr int MESSAGE_LIMIT = 100;

  struct Crop {
    int type;
    int production;
    int seconds;
  };
  struct Field {
    int state = LOCKED;
    int crop = -1;
    std::int64_t plantedAt = 0;  // seconds since the epoch
    bool stolen = false;
  };
  struct Message {
    int type = 0;
    std::string actor;
    std::string actorName;
    std::int64_t hour = 0;  // YYYYMMDDHH
    std::array<std::pair<int, int>, 2> entries{{{-1, 0}, {-1, 0}}};
  };

  // Crop 0, the one seed: earth beads.
  static const Crop* crop(int id);
  // Ingots to unlock the field.
  static int unlockPrice(int field);

  explicit HomeStore(sqlite3* db);

  // The twelve fields, a growing crop past its time read as ripe.
  std::array<Field, FIELDS> fields(std::string_view role, std::int64_t now);
  void setField(std::string_view role, int id, const Field& field);
  // The role's spirit beads by kind 0..4.
  std::array<std::int64_t, 5> beads(std::string_view role);
  void addBeads(std::string_view role, int type, std::int64_t count);
  // Adds a message; the newest MESSAGE_LIMIT are kept.
  void addMessage(std::string_view role, const Message& message);
  // Newest last.
  std::vector<Message> messages(std::string_view role);

 private:
  sqlite::Statements m_statements;
};

}  // namespace devserver
