/*
 * Serves the players' questions from one SQLite table through three statements that are prepared
 * once and reused. A web request's query is decoded by parseQuery, its values are bound to a
 * statement, and the rows or a one-character verdict become the response. The mutex is taken only
 * around the database work, because the connection and the statements are shared by all calls.
 */
#include "devserver/CustomerService.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "devserver/Sqlite.h"
#include "platform/text/Utf8.h"
#include "shell/customerservice/SendBug.h"

namespace devserver {

namespace {

// AUTOINCREMENT does not hand out an id twice, so ordering by id gives submission order. A
// question starts with an empty answer, which viewAnswer lists until answer() fills it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS questions ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " pogame_uid TEXT NOT NULL,"
    " guid TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " question TEXT NOT NULL,"
    " type INTEGER NOT NULL,"
    " answer TEXT NOT NULL DEFAULT '')";

HttpResponse text(std::string body) {
  return HttpResponse{200, "text/plain; charset=utf-8", std::move(body)};
}

// One form-encoded name or value: "+" is a space, "%XX" a byte; false for a broken escape.
bool formDecode(std::string_view raw, std::string& out) {
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '+') {
      out += ' ';
    } else if (raw[i] != '%') {
      out += raw[i];
    } else {
      unsigned byte = 0;
      const char* digits = raw.data() + i + 1;
      // Both digits must lie inside the text: for "%4", 0 + 2 reaches its size of 2 and is
      // refused. The pointer test then wants both read as hex, so "%4g" stops one digit early and
      // fails, while "%41" gives 0x41.
      if (i + 2 >= raw.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
        return false;
      }
      out += static_cast<char>(byte);
      i += 2;
    }
  }
  return true;
}

std::string valueOf(const std::map<std::string, std::string>& values, const char* key) {
  const auto found = values.find(key);
  return found == values.end() ? std::string() : found->second;
}

}  // namespace

CustomerService::CustomerService(const std::filesystem::path& file) {
  m_db = sqlite::openWithSchema(file, "questions", kSchema);
  try {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&m_insert,
         "INSERT INTO questions (pogame_uid, guid, name, question, type)"
         " VALUES (?1, ?2, ?3, ?4, ?5)"},
        {&m_byUser, "SELECT question, answer FROM questions WHERE pogame_uid = ?1 ORDER BY id"},
        {&m_answer, "UPDATE questions SET answer = ?2 WHERE id = ?1"},
    };
    for (const auto& [target, sql] : statements) {
      check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
    }
  } catch (...) {
    // A constructor that throws gets no destructor call, so what was opened and prepared so far is
    // released here.
    release();
    throw;
  }
}

CustomerService::~CustomerService() { release(); }

// Statements go first, as sqlite3_close refuses a connection that still has some. Finalizing a
// null pointer does nothing, so this also serves a constructor that failed halfway.
void CustomerService::release() {
  for (sqlite3_stmt* statement : {m_insert, m_byUser, m_answer}) sqlite3_finalize(statement);
  m_insert = m_byUser = m_answer = nullptr;
  sqlite3_close(m_db);
  m_db = nullptr;
}

HttpResponse CustomerService::viewAnswer(std::string_view query) {
  const auto values = parseQuery(query);
  if (!values) return HttpResponse::error(400);
  // Made an array from the start, so a user without questions gets [] and not null.
  nlohmann::json pairs = nlohmann::json::array();
  const std::lock_guard lock(m_mutex);
  // Declared after the lock and so destroyed before it, while the mutex is still held.
  sqlite::ResetOnExit reset{m_byUser};
  sqlite::bindText(m_byUser, 1, valueOf(*values, "pogame_uid"));
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(m_byUser)) == SQLITE_ROW) {
    pairs.push_back({sqlite::columnText(m_byUser, 0), sqlite::columnText(m_byUser, 1)});
  }
  check(code, SQLITE_DONE, "read the questions");
  // Decoded "%XX" bytes need not form valid UTF-8; the replace handler substitutes a character
  // where the default one would throw.
  return HttpResponse{200, "application/json; charset=utf-8",
                      pairs.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// A refused question, even from a malformed query, answers "0" with status 200, where viewAnswer
// gives 400. The guid and name are not tested; missing ones are passed on as empty strings.
HttpResponse CustomerService::submitQuestion(std::string_view query) {
  const auto values = parseQuery(query);
  if (!values) return text("0");
  const std::string uid = valueOf(*values, "pogame_uid");
  const std::string question = valueOf(*values, "question");
  const std::string type = valueOf(*values, "type");
  int kind = -1;
  const auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), kind);
  // The type must be a number to its last character and from 0 to 3: "2" passes, "2x" and "4" do
  // not. The question's length is counted in code points, so a three-byte character counts once.
  const bool valid = !uid.empty() && !question.empty() && error == std::errc() &&
                     end == type.data() + type.size() && kind >= 0 && kind < TYPE_COUNT &&
                     platform::toUtf32(question).size() <=
                         static_cast<std::size_t>(shell::SendBug::MAX_QUESTION_CHARS);
  if (!valid) return text("0");
  const std::lock_guard lock(m_mutex);
  sqlite::ResetOnExit reset{m_insert};
  sqlite::bindText(m_insert, 1, uid);
  sqlite::bindText(m_insert, 2, valueOf(*values, "guid"));
  sqlite::bindText(m_insert, 3, valueOf(*values, "name"));
  sqlite::bindText(m_insert, 4, question);
  sqlite3_bind_int(m_insert, 5, kind);
  check(sqlite3_step(m_insert), SQLITE_DONE, "store a question");
  return text("1");
}

bool CustomerService::answer(long long id, std::string_view answerText) {
  const std::lock_guard lock(m_mutex);
  sqlite::ResetOnExit reset{m_answer};
  sqlite3_bind_int64(m_answer, 1, id);
  sqlite::bindText(m_answer, 2, answerText);
  check(sqlite3_step(m_answer), SQLITE_DONE, "answer a question");
  // An unknown id changes no row and gives false. Answering again replaces the earlier answer.
  return sqlite3_changes(m_db) == 1;
}

std::optional<std::map<std::string, std::string>> CustomerService::parseQuery(
    std::string_view query) {
  std::map<std::string, std::string> values;
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    // The last pair has no "&" behind it, so the step is capped: "a=1&b" drops 4 bytes, then 1 and
    // not 2.
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    std::string name;
    std::string value;
    // Splitting comes before decoding, so an escaped "&" or "=" stays part of its name or value. A
    // pair without "=" gets an empty value.
    if (!formDecode(pair.substr(0, equals), name) ||
        (equals != std::string_view::npos && !formDecode(pair.substr(equals + 1), value))) {
      return std::nullopt;
    }
    // A repeated name keeps its last value.
    values[std::move(name)] = std::move(value);
  }
  return values;
}

void CustomerService::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "questions", what);
}

}  // namespace devserver
