#include <stdexcept>

#include <gtest/gtest.h>

#include "launcher/Cookie.h"
#include "platform/storage/LocalDatabase.h"
#include "support/TempDir.h"

namespace launcher {
namespace {

class CookieTest : public ::testing::Test {
 protected:
  CookieTest() { Cookie::setDatabase(platform::LocalDatabase::open(file)); }
  ~CookieTest() override { Cookie::setDatabase(nullptr); }

  support::TempDir dir;
  std::filesystem::path file = dir / "stores.sqlite";
};

TEST_F(CookieTest, EmptyNameIsRefusedWithItsText) {
  try {
    Cookie cookie("");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "name must not be empty!");
  }
}

TEST_F(CookieTest, ValuesReadBackInTheSameRunAndTheNext) {
  {
    Cookie age("age_");
    EXPECT_TRUE(age.getCookie("uid").is_null());
    age.setCookie("uid", "u42");
    age.setCookie("serverid", 4);
    age.setCookie("chatLimit", {{"time", 1700000000}});
    // A second opening of the store sees what the first wrote.
    Cookie again("age_");
    EXPECT_EQ(again.getCookie("uid"), "u42");
    EXPECT_TRUE(Cookie("zabo").getCookie("uid").is_null());
  }
  // The next run: a new database on the same file.
  Cookie::setDatabase(platform::LocalDatabase::open(file));
  Cookie age("age_");
  EXPECT_EQ(age.getCookie("uid"), "u42");
  EXPECT_EQ(age.getCookie("serverid"), 4);
  EXPECT_EQ(age.getCookie("chatLimit")["time"], 1700000000);
}

}  // namespace
}  // namespace launcher
