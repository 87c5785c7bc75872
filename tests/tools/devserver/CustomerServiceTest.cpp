/*
 * Exercises the players' question service from the query string through its table to the JSON
 * listing, first on a CustomerService object and then over the HTTP port of a running server. The
 * requests are built with URLRequest, so its escaping and the service's decoding are tested
 * against each other. A submission answers 1 when it is stored and 0 when it is refused.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "devserver/CustomerService.h"
#include "platform/net/URLRequest.h"
#include "shell/customerservice/SendBug.h"
#include "support/TempDir.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using devserver::CustomerService;

std::string submitTarget(const std::string& uid, const std::string& question,
                         const std::string& type) {
  platform::URLRequest request(CustomerService::SUBMIT_QUESTION);
  request.setVariable("pogame_uid", uid);
  request.setVariable("guid", "00ab");
  request.setVariable("name", "玩家 1");
  request.setVariable("question", question);
  request.setVariable("type", type);
  return request.fullUrl();
}

// A target without a question mark comes back whole: find returns npos, and npos + 1 wraps round
// to 0.
std::string query(const std::string& target) { return target.substr(target.find('?') + 1); }

class CustomerServiceTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, and the service needs this directory
  // for its database.
  support::TempDir dir;
  CustomerService service{dir / "accounts.sqlite"};
};

TEST_F(CustomerServiceTest, StoresQuestionsPerUserAndListsThemOldestFirstWithAnswers) {
  // Holds the characters that have a meaning in a query string, and quotes and a line break, which
  // JSON has to escape.
  const std::string tricky = "a&b=c+d %<x> \"引号\"\n";
  EXPECT_EQ(service.submitQuestion(query(submitTarget("u1", "first", "0"))).body, "1");
  EXPECT_EQ(service.submitQuestion(query(submitTarget("u2", "other user", "1"))).body, "1");
  EXPECT_EQ(service.submitQuestion(query(submitTarget("u1", tricky, "3"))).body, "1");
  // Question ids count from 1 over all users, so 1 is the first question of u1. An unknown id such
  // as 99 is reported as false.
  EXPECT_TRUE(service.answer(1, "已修复"));
  EXPECT_FALSE(service.answer(99, "none"));

  const auto list = service.viewAnswer("pogame_uid=u1");
  EXPECT_EQ(list.status, 200);
  // Compared as parsed JSON, so the way the service escapes its text does not matter. An open
  // question carries an empty string as its answer.
  nlohmann::json expected = nlohmann::json::array();
  expected.push_back(nlohmann::json::array({"first", "已修复"}));
  expected.push_back(nlohmann::json::array({tricky, ""}));
  EXPECT_EQ(nlohmann::json::parse(list.body), expected);
  EXPECT_EQ(service.viewAnswer("pogame_uid=nobody").body, "[]");
}

TEST_F(CustomerServiceTest, RefusesIncompleteOrOutOfRangeSubmissions) {
  const std::string longest(shell::SendBug::MAX_QUESTION_CHARS, 'q');
  struct Case {
    std::string query;
    const char* body;
  };
  // The limit itself is accepted and one character more is not. The last three queries are written
  // by hand because submitTarget cannot produce them: a missing type, an escape that is not
  // hexadecimal and one cut short.
  const Case cases[] = {
      {query(submitTarget("u1", longest, "2")), "1"},
      {query(submitTarget("u1", longest + "q", "2")), "0"},
      {query(submitTarget("u1", "", "2")), "0"},
      {query(submitTarget("", "q", "2")), "0"},
      {query(submitTarget("u1", "q", "4")), "0"},
      {query(submitTarget("u1", "q", "-1")), "0"},
      {query(submitTarget("u1", "q", "1x")), "0"},
      {"pogame_uid=u1&question=q", "0"},
      {"pogame_uid=u1&question=%zzq&type=0", "0"},
      {"pogame_uid=u1&question=q%2&type=0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(service.submitQuestion(c.query).body, c.body);
  }
  // Of all these cases just the first may have left a row for u1.
  EXPECT_EQ(nlohmann::json::parse(service.viewAnswer("pogame_uid=u1").body).size(), 1u);
  EXPECT_EQ(service.viewAnswer("pogame_uid=%zz").status, 400);
}

TEST(CustomerServiceQuery, DecodesFormValues) {
  // The later a=3 replaces the earlier value. %26 is decoded after the pairs are split, so it does
  // not part them; the empty piece between the two ampersands is skipped, c without an equals sign
  // is empty, and d is split at its first one.
  const auto values = CustomerService::parseQuery("a=1+2&b=%E4%B8%AD%26&&c&d=x=y&a=3");
  ASSERT_TRUE(values);
  const std::map<std::string, std::string> expected{
      {"a", "3"}, {"b", "中&"}, {"c", ""}, {"d", "x=y"}};
  EXPECT_EQ(*values, expected);
}

TEST(CustomerServiceHttp, TheTwoScriptsAnswerOnTheHttpPort) {
  ServerHarness server;
  server.start();
  auto get = [&](const std::string& target) {
    return httpExchange(server.httpPort(), "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n");
  };
  const std::string submitted = get(submitTarget("po 7&x", "卡住了 & <怎么办>", "1"));
  EXPECT_EQ(httpStatus(submitted), 200);
  EXPECT_EQ(httpBody(submitted), "1");
  platform::URLRequest list(CustomerService::VIEW_ANSWER);
  list.setVariable("pogame_uid", "po 7&x");
  const std::string listed = get(list.fullUrl());
  EXPECT_EQ(httpStatus(listed), 200);
  EXPECT_EQ(httpBody(listed), R"([["卡住了 & <怎么办>",""]])");
  EXPECT_EQ(httpStatus(get("/Mobile/ViewAnswer.php/more?pogame_uid=x")), 404);
}

TEST(CustomerServiceHttp, ADatabaseErrorAnswers500AndTheServerGoesOn) {
  ServerHarness server;
  server.start();
  sqlite3* db = nullptr;
  // A second connection removes the table underneath the running server, so its next statement on
  // questions fails.
  ASSERT_EQ(sqlite3_open(server.database().c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "DROP TABLE questions", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  auto get = [&](const std::string& target) {
    return httpStatus(httpExchange(server.httpPort(), "GET " + target + " HTTP/1.1\r\n\r\n"));
  };
  EXPECT_EQ(get(submitTarget("u1", "q", "1")), 500);
  EXPECT_EQ(get("/Mobile/ViewAnswer.php?pogame_uid=u1"), 500);
  EXPECT_EQ(get("/version_1/version.xml"), 200);
  EXPECT_NE(server.logText().find("failed: questions: cannot"), std::string::npos)
      << server.logText();
}

}  // namespace
}  // namespace devserver_test
