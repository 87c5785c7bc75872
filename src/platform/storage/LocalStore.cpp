/*
 * Passes each call to the shared database with the handle's own name as the store, keeping no copy
 * of a value, so a result is whatever the database returns. The constructor checks both members
 * once, which lets the other methods use them unchecked.
 */
#include "platform/storage/LocalStore.h"

#include <stdexcept>
#include <utility>

#include "platform/storage/LocalDatabase.h"

namespace platform {

LocalStore::LocalStore(LocalDatabasePtr database, std::string name)
    : m_database(std::move(database)), m_name(std::move(name)) {
  if (m_name.empty()) throw std::invalid_argument("name must not be empty!");
  if (!m_database) throw std::invalid_argument("database must not be null!");
}

nlohmann::json LocalStore::get(const std::string& key) const {
  return m_database->get(m_name, key);
}

bool LocalStore::set(const std::string& key, const nlohmann::json& value) {
  return m_database->set(m_name, key, value);
}

bool LocalStore::remove(const std::string& key) { return m_database->remove(m_name, key); }

bool LocalStore::clear() { return m_database->clear(m_name); }

std::vector<std::string> LocalStore::keys() const { return m_database->keys(m_name); }

}  // namespace platform
