#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ResourceFixture.h"
#include "battle/IBattleOwner.h"
#include "battle/MonsterType.h"
#include "battle/WarResources.h"
#include "battle/display/BitmapFrameClip.h"
#include "battle/display/RoleBmd.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/ApplicationDomain.h"

namespace battle::testing {

// The manual-clock loop with the built battle library in the package, and a loader for it.
class WarResourcesFixture : public launcher::testing::ResourceFixture {
 protected:
  static constexpr const char* kLibrary = "assets/war_resources.vmv";
  static constexpr const char* kPartial = "assets/partial_war_resources.vmv";

  WarResourcesFixture() {
    launcher::File::setGlobalApplicationDomain(platform::ApplicationDomain::create("game"));
    inPackage(kLibrary, readFile(std::string(VORN_ASSET_DIR) + "/" + kLibrary));
    inPackage(kPartial, readFile(VORN_TEST_PARTIAL_LIBRARY));
  }

  // The movie at `path`, loaded; null when it fails to load.
  launcher::FilePtr load(const std::string& path) {
    auto file = launcher::File::create();
    bool failed = false;
    file->onError = [&failed] { failed = true; };
    file->load(path);
    const bool ended = waitFor([&] { return file->complete() || failed; });
    EXPECT_TRUE(ended && !failed) << path;
    return file->complete() ? file : nullptr;
  }

  // A stand-in role movie of "roles/war/" as the build packs it, loaded.
  launcher::FilePtr loadRole(const std::string& sign) {
    const std::string path = std::string("assets/roles/war/") + sign + ".vmv";
    inPackage(path, readFile(std::string(VORN_ASSET_DIR) + "/" + path));
    return load(path);
  }

  // The tables of a fight between the stand-in roles: role 1 RenLeiNan, monsters 901001 and
  // 901000 on monster_1, and four skills whose effects are skill_h, skill_v, skill_all and
  // skill_one.
  static void configureStandIns() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><Roles><Role index="1" model="1" type="0" name="人类男" sign="RenLeiNan"/></Roles>)"
        R"(<skills><skill id="2001" name="横扫" type="2" url="skill_h"/>)"
        R"(<skill id="2002" name="竖劈" type="3" url="skill_v"/>)"
        R"(<skill id="2003" name="天雷" type="4" url="skill_all"/>)"
        R"(<skill id="2004" name="火球" type="1" url="skill_one"/></skills><buffs/>)"
        R"(<Monsters><Monster id="901001" name="山贼" type="4" model="monster_1" skill="-1"/>)"
        R"(<Monster id="901000" name="恶霸" type="4" model="monster_1" skill="-1"/>)"
        R"(</Monsters></Config>)");
    character::RoleType::init();
    character::RoleStunt::init();
    MonsterType::init();
  }

  // The sprite table of the stand-in roles' sheets and the four skill effects (three frames
  // each); the loaded role movies stay in `roleFiles`.
  IBattleOwner::RoleBitmapDatas standInSprites() {
    IBattleOwner::RoleBitmapDatas sprites;
    for (const char* sign : {"RenLeiNan", "monster_1"}) {
      roleFiles.push_back(loadRole(sign));
      if (roleFiles.back()) sprites[sign] = RoleBmd::load(*roleFiles.back()->movie());
    }
    BitmapFrameClip::Frames effect;
    for (int i = 0; i < 3; ++i)
      effect.frames.push_back(std::make_shared<platform::BitmapData>(4, 4));
    for (const char* sign : {"skill_h", "skill_v", "skill_all", "skill_one"})
      sprites[sign] = effect;
    return sprites;
  }

  std::vector<launcher::FilePtr> roleFiles;

  // The battle library loaded into WarResources::Lib and bound.
  void bindLibrary() {
    WarResources::Lib() = load(kLibrary);
    ASSERT_TRUE(WarResources::Lib());
    ASSERT_EQ(WarResources::bind(), "");
  }
};

}  // namespace battle::testing
