/*
 * Checks the URL a request builds from its base and its variables, covering percent-encoding,
 * order and repeated names.
 */
#include <gtest/gtest.h>

#include "platform/net/URLRequest.h"

using platform::URLRequest;

TEST(URLRequestTest, VariablesAreEncodedAndAppendedInOrder) {
  struct Case {
    std::string url;
    std::vector<std::pair<std::string, std::string>> variables;
    std::string expected;
  };
  // A base that already has a query is continued with &. Non-ASCII text is escaped byte by byte,
  // and setting a again changes its value but keeps its place.
  const std::vector<Case> cases = {
      {"http://h/p", {}, "http://h/p"},
      {"http://h/p", {{"a", "1"}, {"b", ""}}, "http://h/p?a=1&b="},
      {"http://h/p?v=3", {{"a", "1"}}, "http://h/p?v=3&a=1"},
      {"http://h/p", {{"m", "X 1/2&3=4+"}}, "http://h/p?m=X%201%2F2%263%3D4%2B"},
      {"http://h/p", {{"k~-_.", "\xE4\xB8\xAD"}}, "http://h/p?k~-_.=%E4%B8%AD"},
      {"http://h/p", {{"a", "1"}, {"b", "2"}, {"a", "3"}}, "http://h/p?a=3&b=2"},
  };
  for (const auto& c : cases) {
    URLRequest request(c.url);
    for (const auto& [name, value] : c.variables) request.setVariable(name, value);
    EXPECT_EQ(request.fullUrl(), c.expected);
  }
}
