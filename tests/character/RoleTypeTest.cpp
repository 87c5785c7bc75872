/*
 * Feeds small XML role tables to RoleType and checks what it answers by model, sign, name and
 * index. RoleType keeps its table in static state, so what one test loads is still there for the
 * next in the same process. A test therefore sets GAME_CONFIG and calls init(), directly or
 * through readRoles, before it queries; the first test also looks at the state before that.
 */
#include <gtest/gtest.h>

#include "character/RoleType.h"
#include "launcher/Config.h"

namespace character {
namespace {

class RoleTypeTest : public ::testing::Test {
 protected:
  static void readRoles(const char* rows) {
    launcher::Config::GAME_CONFIG() =
        platform::Xml::parse(std::string("<Config><Roles>") + rows + "</Roles></Config>");
    RoleType::init();
  }
  // Model 1 comes twice, and index 2 belongs to a type 0 and a type 1 row, so the lookups have to
  // choose.
  static constexpr const char* kRows =
      R"(<Role index="1" model="1" type="0" name="旧名" sign="JingLingNan" profession="精灵"/>)"
      R"(<Role index="1" model="1" type="0" name="精灵男" sign="JingLingNan" profession="精灵"/>)"
      R"(<Role index="3" model="4" type="0" name="人类女" sign="RenLeiNv" profession="人类"/>)"
      R"(<Role index="2" model="6" type="0" name="修罗女" sign="XiuLuoNv" profession="修罗"/>)"
      R"(<Role index="2" model="102" type="1" name="人类" sign="RenLei" profession="战士"/>)";
};

// The first three checks need a process in which init() has not run yet. Until then XiuLuoNv
// answers 5; after the read it answers 0, although its row has index 2.
TEST_F(RoleTypeTest, SignIndicesServeOnlyUntilTheTableIsRead) {
  EXPECT_EQ(RoleType::getRoleId(RoleType::XiuLuoNv), 5);
  EXPECT_EQ(RoleType::getRoleId(RoleType::RenLeiNan), 0);
  EXPECT_EQ(RoleType::getRoleSign(6), "");
  readRoles(kRows);
  EXPECT_EQ(RoleType::getRoleId(RoleType::XiuLuoNv), 0);
  EXPECT_EQ(RoleType::getRoleSign(6), "XiuLuoNv");
}

TEST_F(RoleTypeTest, ModelLookups) {
  readRoles(kRows);
  // The later row of model 1 replaced the earlier one.
  EXPECT_EQ(RoleType::getRoleName(1), "精灵男");
  EXPECT_EQ(RoleType::getJobName(4), "人类");
  // The unknown model 99 is left out, with no empty string in its place.
  EXPECT_EQ(RoleType::getRoleSigns({1, 99, 4}),
            (std::vector<std::string>{"JingLingNan", "RenLeiNv"}));
  EXPECT_EQ(RoleType::getRoleNameByRoleSign("XiuLuoNv"), "修罗女");
  EXPECT_EQ(RoleType::getRoleSignByRoleName("人类女"), "RenLeiNv");
  EXPECT_EQ(RoleType::getRoleTypeBySign("RenLei"), 1);
  EXPECT_EQ(RoleType::getRoleTypeBySign("Nobody"), -1);
  EXPECT_TRUE(RoleType::isMainRole("XiuLuoNv"));
  EXPECT_FALSE(RoleType::isMainRole("RenLei"));
  EXPECT_FALSE(RoleType::isMainRole("Nobody"));
  // Index 2 is also a player model's; only the profession row answers.
  EXPECT_EQ(RoleType::getJobNameByIndex(2), "战士");
  EXPECT_EQ(RoleType::getJobModelIdByIndex(2), 102);
  EXPECT_EQ(RoleType::getJobNameByIndex(1), "");
  EXPECT_EQ(RoleType::getJobModelIdByIndex(1), 0);
}

// RenLei (model 102) ends in neither Nan nor Nv, and 99 has no row; both come out as Nv with sex
// 2.
TEST_F(RoleTypeTest, GenderFollowsTheEndOfTheSign) {
  readRoles(kRows);
  const struct {
    int model;
    const char* gender;
    int sex;
  } cases[] = {
      {1, RoleType::Nan, 1}, {4, RoleType::Nv, 2}, {102, RoleType::Nv, 2}, {99, RoleType::Nv, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoleType::getRoleGender(c.model), c.gender) << c.model;
    EXPECT_EQ(RoleType::getRoleSexByModelId(c.model), c.sex) << c.model;
  }
}

TEST_F(RoleTypeTest, MissingSectionGivesDefaults) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config/>");
  RoleType::init();
  EXPECT_EQ(RoleType::getRoleSign(1), "");
  EXPECT_EQ(RoleType::getRoleTypeBySign("JingLingNan"), -1);
  EXPECT_EQ(RoleType::getRoleId(RoleType::XiuLuoNv), 0);
}

}  // namespace
}  // namespace character
