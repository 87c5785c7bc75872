/*
 * Keeps mailboxes in one SQLite table, with a mail known by its owner and a number that add()
 * assigns. The constructor makes the table and prepares one statement per operation, and the
 * methods bind and step these shared statements. markRead() and remove() differ only in their
 * statement and both go through change(), which reports whether a mail matched.
 */
#include "devserver/MailStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS mails ("
    " owner TEXT NOT NULL, idx INTEGER NOT NULL, type INTEGER NOT NULL, state INTEGER NOT NULL,"
    " sender TEXT NOT NULL, sender_name TEXT NOT NULL, date INTEGER NOT NULL,"
    " time INTEGER NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL,"
    " PRIMARY KEY (owner, idx))";

using sqlite::bindText;
using sqlite::columnText;
using sqlite::ResetOnExit;

}  // namespace

MailStore::MailStore(sqlite3* db) : m_db(db) {
  // The table comes first, as SQLite cannot prepare a statement on a table that does not exist.
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_box,
       "SELECT idx, type, state, sender, sender_name, date, time, title, content FROM mails"
       " WHERE owner = ?1 ORDER BY idx"},
      {&m_next, "SELECT COALESCE(MAX(idx), 0) + 1 FROM mails WHERE owner = ?1"},
      {&m_add,
       "INSERT INTO mails (owner, idx, type, state, sender, sender_name, date, time, title,"
       " content) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"},
      {&m_read, "UPDATE mails SET state = 1 WHERE owner = ?1 AND sender = ?2 AND idx = ?3"},
      {&m_remove, "DELETE FROM mails WHERE owner = ?1 AND sender = ?2 AND idx = ?3"},
      {&m_removeAll, "DELETE FROM mails WHERE owner = ?1"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

// The statements belong to the connection, so the store must be destroyed before the database is
// closed.
MailStore::~MailStore() {
  for (sqlite3_stmt* statement : {m_box, m_next, m_add, m_read, m_remove, m_removeAll}) {
    sqlite3_finalize(statement);
  }
}

void MailStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "mail", what);
}

std::vector<MailStore::Mail> MailStore::box(std::string_view owner) {
  ResetOnExit reset{m_box};
  bindText(m_box, 1, owner);
  std::vector<Mail> mails;
  while (sqlite3_step(m_box) == SQLITE_ROW) {
    // The values fill Mail by position; the SELECT and the fields of Mail must stay in the same
    // order.
    mails.push_back({sqlite3_column_int(m_box, 0), sqlite3_column_int(m_box, 1),
                     sqlite3_column_int(m_box, 2), columnText(m_box, 3), columnText(m_box, 4),
                     sqlite3_column_int(m_box, 5), sqlite3_column_int(m_box, 6),
                     columnText(m_box, 7), columnText(m_box, 8)});
  }
  return mails;
}

// The mail's own index is ignored and overwritten with the next number of the owner's box, which
// is also the result.
int MailStore::add(std::string_view owner, Mail mail) {
  {
    ResetOnExit reset{m_next};
    bindText(m_next, 1, owner);
    // The query gives a row even for an empty box, where COALESCE turns the missing maximum into 0
    // and the first mail gets 1. Numbers 1, 2, 5 lead to 6; once 5 is removed, the next is 3, so a
    // number can return after its mail is gone.
    check(sqlite3_step(m_next), SQLITE_ROW, "number a mail");
    mail.index = sqlite3_column_int(m_next, 0);
  }
  // The block above has ended, so the numbering query is finished before the insert begins.
  ResetOnExit reset{m_add};
  bindText(m_add, 1, owner);
  sqlite3_bind_int(m_add, 2, mail.index);
  sqlite3_bind_int(m_add, 3, mail.type);
  sqlite3_bind_int(m_add, 4, mail.state);
  bindText(m_add, 5, mail.sender);
  bindText(m_add, 6, mail.senderName);
  sqlite3_bind_int(m_add, 7, mail.date);
  sqlite3_bind_int(m_add, 8, mail.time);
  bindText(m_add, 9, mail.title);
  bindText(m_add, 10, mail.content);
  check(sqlite3_step(m_add), SQLITE_DONE, "store a mail");
  return mail.index;
}

// The statement must take owner, sender and index as its parameters 1 to 3. All three have to
// match, so a right number with a wrong sender changes nothing and gives false.
bool MailStore::change(sqlite3_stmt* statement, std::string_view owner, std::string_view sender,
                       int index) {
  ResetOnExit reset{statement};
  bindText(statement, 1, owner);
  bindText(statement, 2, sender);
  sqlite3_bind_int(statement, 3, index);
  check(sqlite3_step(statement), SQLITE_DONE, "change a mail");
  // The count belongs to the connection's latest write, so it is read before anything else can
  // write. SQLite counts matched rows, not altered values: marking a read mail again still gives
  // true.
  return sqlite3_changes(m_db) > 0;
}

bool MailStore::markRead(std::string_view owner, std::string_view sender, int index) {
  return change(m_read, owner, sender, index);
}

bool MailStore::remove(std::string_view owner, std::string_view sender, int index) {
  return change(m_remove, owner, sender, index);
}

// An empty box is no error. The numbering starts again at 1 afterwards.
void MailStore::removeAll(std::string_view owner) {
  ResetOnExit reset{m_removeAll};
  bindText(m_removeAll, 1, owner);
  check(sqlite3_step(m_removeAll), SQLITE_DONE, "empty a box");
}

}  // namespace devserver
