#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/Accounts.h"
#include "devserver/Options.h"
#include "support/TempDir.h"

namespace devserver_test {
namespace {

using devserver::Options;

TEST(CommerceOptionsTest, TheLeastVipLevelAndExperienceAreReadWithinTheirBounds) {
  const Options o = Options::parse({"--least-vip", "1", "--least-vip-exp", "50"});
  EXPECT_EQ(o.leastVip, 1);
  EXPECT_EQ(o.leastVipExp, 50);
  const Options defaults = Options::parse({"--help"});
  EXPECT_EQ(defaults.leastVip, 0);
  EXPECT_EQ(defaults.leastVipExp, 0);
  const std::vector<std::vector<std::string>> bad{{"--least-vip", "-1"},
                                                  {"--least-vip", "6"},
                                                  {"--least-vip-exp", "-1"},
                                                  {"--least-vip-exp", "100000001"}};
  for (const auto& args : bad) {
    EXPECT_THROW(Options::parse(args), std::invalid_argument) << args.back();
  }
}

// The least VIP level and experience lift a role below them, stored or not, and leave one
// above; the experience is not stored.
TEST(CommerceAccountsTest, ARoleIsReadAtTheLeastVipLevelAndExperienceAtLeast) {
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  const std::string plain = accounts.create("vip-plain", "Plain", 1).role->guid;
  const std::string patron = accounts.create("vip-patron", "Patron", 1).role->guid;
  accounts.setStats(patron, {.level = 20, .vipLevel = 3, .vipExp = 900});
  accounts.setLeastVip(1, 50);
  EXPECT_EQ(accounts.stats(plain).vipLevel, 1);
  EXPECT_EQ(accounts.stats(plain).vipExp, 50);
  EXPECT_EQ(accounts.stats(patron).vipLevel, 3);
  EXPECT_EQ(accounts.stats(patron).vipExp, 50);
  EXPECT_EQ(accounts.stats(patron).level, 20);
  accounts.setLeastVip(0, 0);
  EXPECT_EQ(accounts.stats(plain).vipLevel, 0);
}

}  // namespace
}  // namespace devserver_test
