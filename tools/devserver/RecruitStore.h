#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// The zoo's recruit offers, matching the stand-in configuration's `PetRecruits` and
// `PetAttrs` rows, and each role's recruit states in a table of the accounts file.
class RecruitStore {
 public:
  // The state of a recruited offer; every other one reads as not recruited (0).
  static constexpr int RECRUITED = 4;

  struct Offer {
    int pos;
    int tableId;
    std::int64_t fame;  // the reputation needed
    int takeLevel;
    std::int64_t price;  // in coins
    const char* name;
    int model;
  };
  static const std::vector<Offer>& offers();
  static const Offer* offerAt(int pos);

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit RecruitStore(sqlite3* db);
  ~RecruitStore();
  RecruitStore(const RecruitStore&) = delete;
  RecruitStore& operator=(const RecruitStore&) = delete;

  // The role's state of every offer, by position.
  std::map<int, int> states(std::string_view role);
  void setState(std::string_view role, int pos, int state);

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_states = nullptr;
  sqlite3_stmt* m_setState = nullptr;
};

}  // namespace devserver
