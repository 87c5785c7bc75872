#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/declarations.h"

namespace platform {

// A handle on one named store of a LocalDatabase. Values are texts, numbers, booleans or
// records. Reads go to the database, so handles on the same name see each other's changes
// at once; every change is on disk when it returns true.
class LocalStore {
 public:
  // Throws std::invalid_argument("name must not be empty!") for an empty name.
  LocalStore(LocalDatabasePtr database, std::string name);

  const std::string& name() const { return m_name; }
  const LocalDatabasePtr& database() const { return m_database; }

  // Null when the key was never set.
  nlohmann::json get(const std::string& key) const;
  bool set(const std::string& key, const nlohmann::json& value);
  bool remove(const std::string& key);
  bool clear();
  // In byte order of the keys.
  std::vector<std::string> keys() const;
  // Every change is written as it is made, so there is nothing left to write.
  bool flush() const { return true; }

 private:
  LocalDatabasePtr m_database;
  std::string m_name;
};

}  // namespace platform
