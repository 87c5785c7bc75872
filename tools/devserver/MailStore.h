#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// The roles' mail boxes in a table of the accounts file; every access is a prepared statement.
// A mail is named by its box, its sender and its index in the box.
class MailStore {
 public:
  struct Mail {
    int index = 0;
    int type = 0;   // 0 from a player
    int state = 0;  // 0 unread, 1 read
    std::string sender;
    std::string senderName;
    std::int32_t date = 0;  // yyyymmdd
    std::int32_t time = 0;  // hhmmss
    std::string title;
    std::string content;
  };

  // Uses the open database, which outlives the store. Throws std::runtime_error when the table
  // cannot be made.
  explicit MailStore(sqlite3* db);
  ~MailStore();
  MailStore(const MailStore&) = delete;
  MailStore& operator=(const MailStore&) = delete;

  // The box's mails by index.
  std::vector<Mail> box(std::string_view owner);
  // Stores the mail under the box's next index, which it returns.
  int add(std::string_view owner, Mail mail);
  // Whether such a mail was there.
  bool markRead(std::string_view owner, std::string_view sender, int index);
  bool remove(std::string_view owner, std::string_view sender, int index);
  void removeAll(std::string_view owner);

 private:
  void check(int code, int expected, const char* what);
  bool change(sqlite3_stmt* statement, std::string_view owner, std::string_view sender, int index);

  sqlite3* m_db;
  sqlite3_stmt* m_box = nullptr;
  sqlite3_stmt* m_next = nullptr;
  sqlite3_stmt* m_add = nullptr;
  sqlite3_stmt* m_read = nullptr;
  sqlite3_stmt* m_remove = nullptr;
  sqlite3_stmt* m_removeAll = nullptr;
};

}  // namespace devserver
