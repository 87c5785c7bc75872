#include "StartupFixture.h"
#include "core/utils/LangManager.h"
#include "launcher/LifePoolType.h"
#include "launcher/ServerType.h"
#include "launcher/SpecialType.h"

namespace launcher::testing {
namespace {

class ServerTypeTest : public StartupFixture {
 protected:
  ServerTypeTest() {
    view->init(nullptr, nullptr);
    loadAssets({"Lang", "Template"});
  }
  ~ServerTypeTest() override {
    core::LangManager::reset();
    LifePoolType::LifePoolResources.clear();
    SpecialType::Specials.clear();
  }
};

TEST_F(ServerTypeTest, BootstrapReadsBothDocumentsAndUnloadsTheirMovies) {
  ServerType::formatLangData(*view);
  EXPECT_FALSE(view->hasResource("Lang"));
  EXPECT_TRUE(ServerType::LANG_XML.ok());
  EXPECT_EQ(core::LangManager::Text(1810), "正在进入游戏世界");

  ServerType::formatServerData(*view);
  EXPECT_FALSE(view->hasResource("Template"));
  EXPECT_EQ(
      platform::Xml::rows(platform::Xml::child(Config::GAME_CONFIG.root(), "LifePools")).size(),
      2u);
}

TEST_F(ServerTypeTest, LifePoolRecordsAreNamedAndCached) {
  ServerType::formatLangData(*view);
  ServerType::formatServerData(*view);
  const auto& water = LifePoolType::getLifePoolResource(3);
  EXPECT_EQ(water.id, "3");
  EXPECT_EQ(water.name, "水灵珠");
  EXPECT_EQ(water.proportion, "25");
  EXPECT_EQ(&LifePoolType::getLifePoolResource(3), &water);
  EXPECT_EQ(LifePoolType::getLifePoolResource(0).name, "银币");

  const auto& missing = LifePoolType::getLifePoolResource(9);
  EXPECT_EQ(missing.id, "");
  EXPECT_FALSE(missing.name.has_value());

  EXPECT_EQ(SpecialType::getSpecial(7).icon, "gift7");
  EXPECT_EQ(SpecialType::getSpecial(8).name, "");
}

TEST_F(ServerTypeTest, MovieWithoutTheClassRaisesTheLookupError) {
  inPackage(std::string("assets/alert") + URI::MOVIE_SUFFIX, readFile(VORN_TEST_TINY_MOVIE));
  loadAssets({"Alert"});
  try {
    ServerType::formatLANG(view->getAssetsObj("Alert"));
    FAIL() << "a movie without the text table was read";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Lang not found in assets/alert", 0), 0u) << e.what();
  }
  EXPECT_FALSE(core::LangManager::loaded());
}

}  // namespace
}  // namespace launcher::testing
