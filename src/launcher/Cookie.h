#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/LocalStore.h"
#include "platform/storage/declarations.h"

namespace launcher {

// One named local key/value store that survives between runs; every change is written at
// once. Values are texts, integers or records. All Cookies live in one database, given by
// setDatabase() or else opened in app storage (NativeOperator's storage root).
class Cookie {
 public:
  // Raises std::invalid_argument("name must not be empty!") for an empty name.
  explicit Cookie(const std::string& name);

  const std::string& name() const { return m_store.name(); }
  void setCookie(const std::string& key, const nlohmann::json& value);
  // Null for a key never set.
  nlohmann::json getCookie(const std::string& key) const;

  static void setDatabase(platform::LocalDatabasePtr database);
  static platform::LocalDatabasePtr database();

 private:
  platform::LocalStore m_store;
};

}  // namespace launcher
