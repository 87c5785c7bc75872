#include <gtest/gtest.h>

#include "devserver/NameCheck.h"

namespace {

TEST(NameCheckTest, AcceptsPlainNamesAndRefusesTheRest) {
  struct Case {
    std::string name;
    bool acceptable;
  };
  const std::vector<Case> cases{
      {"小明", true},
      {"六个字的名字", true},
      {"七个字的名字啊", false},
      {"", false},
      {"ab1234", true},
      {"a12345", false},
      {"１２３４５", true},  // full-width digits are not counted
      {" 小明", false},
      {"小明\u3000", false},
      {"小\t明", false},
      {"\xE5\xB0", false},      // cut in the middle of a character
      {"\xC0\xAF", false},      // overlong form of "/"
      {"\xED\xA0\x80", false},  // a surrogate
      {"客服小明", false},
      {"小Gm", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(devserver::NameCheck::acceptable(c.name), c.acceptable) << c.name;
  }
}

}  // namespace
