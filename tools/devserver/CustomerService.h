#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/HttpServer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// The customer-service web scripts: players' questions in a table of the server's SQLite file
// (every access a prepared statement), listed per store-platform user with their answers.
// Safe from any thread: one call at a time uses the statements.
class CustomerService {
 public:
  static constexpr const char* VIEW_ANSWER = "/Mobile/ViewAnswer.php";
  static constexpr const char* SUBMIT_QUESTION = "/Mobile/SubmitQuestion.php";
  static constexpr int TYPE_COUNT = 4;

  // Creates the table when missing; throws std::runtime_error when the file cannot be used.
  explicit CustomerService(const std::filesystem::path& file);
  ~CustomerService();
  CustomerService(const CustomerService&) = delete;
  CustomerService& operator=(const CustomerService&) = delete;

  // The user's questions, oldest first, as a JSON array of [question, answer] pairs.
  HttpResponse viewAnswer(std::string_view query);
  // Stores a question: "1" when stored, "0" for a missing, empty or out-of-range value or a
  // question above the client's length limit.
  HttpResponse submitQuestion(std::string_view query);
  // Staff's side: answers a stored question by its number (from 1, in submission order).
  bool answer(long long id, std::string_view text);

  // The form-encoded query as name → value ("+" a space, "%XX" a byte); none when malformed.
  static std::optional<std::map<std::string, std::string>> parseQuery(std::string_view query);

 private:
  void release();
  void check(int code, int expected, const char* what);

  std::mutex m_mutex;
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_insert = nullptr;
  sqlite3_stmt* m_byUser = nullptr;
  sqlite3_stmt* m_answer = nullptr;
};

}  // namespace devserver
