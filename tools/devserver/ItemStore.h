#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// One item in a role's container.
struct StoredItem {
  int container = 0;
  int slot = 0;
  std::string guid;
  int tableId = 0;
  int count = 1;
  int star = 0;  // an equipment's strengthen star, a soul's level
};

// Each role's item containers in three tables of the accounts file: the items by slot, the
// sizes that differ from the start sizes and the stars of strengthened equipment by GUID. Every
// access is a prepared statement.
class ItemStore {
 public:
  static constexpr int BAG = 0;
  static constexpr int EQUIP = 2;
  static constexpr int WAREHOUSE = 3;
  static constexpr int SOUL_BAG = 4;

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // tables cannot be made.
  explicit ItemStore(sqlite3* db);
  ~ItemStore();
  ItemStore(const ItemStore&) = delete;
  ItemStore& operator=(const ItemStore&) = delete;

  // The slots of a container: the stored size or the start size (bag 100, quest items 10,
  // equipment 10, warehouse 18, soul bag 15, the own fate-card hand's 14 cells); 0 for a container without slots.
  int size(std::string_view role, int container);
  void setSize(std::string_view role, int container, int size);
  // The items of a container in slot order.
  std::vector<StoredItem> list(std::string_view role, int container);
  std::optional<StoredItem> at(std::string_view role, int container, int slot);
  // The role's item of that GUID in any of its containers.
  std::optional<StoredItem> find(std::string_view role, std::string_view guid);
  // The first slot without an item; -1 when the container is full.
  int firstFree(std::string_view role, int container);
  // Stores the item at its place, replacing what stood there.
  void put(std::string_view role, const StoredItem& item);
  void remove(std::string_view role, int container, int slot);
  // Keeps the star of the role's equipment (or the level of its soul) of that GUID.
  void setStar(std::string_view role, std::string_view guid, int star);
  // Gives a role without any item a few to start with; whether it did.
  bool seed(std::string_view role);
  // The count of each kind of the stone kit (--stone-kit).
  void setSeedStones(int count) { m_seedStones = count; }
  // Puts the kit's count of a spirit stone and of a luck stone into the role's bag for each
  // kind it holds none of; whether any was put.
  bool topUpStones(std::string_view role);

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  int m_seedStones = 0;
  sqlite3_stmt* m_list = nullptr;
  sqlite3_stmt* m_at = nullptr;
  sqlite3_stmt* m_find = nullptr;
  sqlite3_stmt* m_put = nullptr;
  sqlite3_stmt* m_remove = nullptr;
  sqlite3_stmt* m_size = nullptr;
  sqlite3_stmt* m_setSize = nullptr;
  sqlite3_stmt* m_any = nullptr;
  sqlite3_stmt* m_setStar = nullptr;
};

}  // namespace devserver
