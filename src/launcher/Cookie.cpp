/*
 * Opens named key/value stores over one database that the run shares. Building a Cookie checks its
 * name, then takes the database from Cookie::database(), which opens the file on first need. A
 * database given by setDatabase must therefore be in place before the first Cookie is built.
 */
#include "launcher/Cookie.h"

#include <stdexcept>

#include "core/RunContext.h"
#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/LocalDatabase.h"

namespace launcher {

namespace {

struct State {
  platform::LocalDatabasePtr database;
};

platform::LocalDatabasePtr& sharedDatabase() {
  return core::RunContext::current().get<State>().database;
}

platform::LocalDatabasePtr openDatabase(const std::string& name) {
  if (name.empty()) throw std::invalid_argument("name must not be empty!");
  return Cookie::database();
}

}  // namespace

Cookie::Cookie(const std::string& name) : m_store(openDatabase(name), name) {}

void Cookie::setCookie(const std::string& key, const nlohmann::json& value) {
  // The game goes on when a write does not reach the disk; the value holds for this run.
  if (!m_store.set(key, value)) Log::warn(0, "Cookie ", name(), ": could not store ", key);
}

nlohmann::json Cookie::getCookie(const std::string& key) const { return m_store.get(key); }

// Cookies built earlier were given the previous database; a null makes the next database() call
// open the file again.
void Cookie::setDatabase(platform::LocalDatabasePtr database) {
  sharedDatabase() = std::move(database);
}

platform::LocalDatabasePtr Cookie::database() {
  // A reference to the run's slot, so the open below is done once and kept.
  auto& database = sharedDatabase();
  if (!database) {
    if (!NativeOperator::ready())
      throw std::logic_error("Cookie: no database and no app storage to open one in");
    database = platform::LocalDatabase::open(NativeOperator::storage().roots().storage /
                                             platform::LocalDatabase::FILE_NAME);
  }
  return database;
}

}  // namespace launcher
