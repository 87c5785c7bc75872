/*
 * Checks the bootstrap that reads the text movie and the template movie into static tables and the
 * shared configuration document. The fixture loads both movies into the view first, because
 * formatLangData and formatServerData read them from there and then unload them. The tests run the
 * text step before the data step, then look at the type tables and at what is left of the
 * configuration sections. The tables outlive a test, so the destructor empties four of them.
 */
#include "StartupFixture.h"
#include "character/RoleType.h"
#include "core/utils/LangManager.h"
#include "fatecard/room/SwapcardData.h"
#include "home/PoolType.h"
#include "launcher/Config.h"
#include "launcher/LifePoolType.h"
#include "launcher/ServerType.h"
#include "launcher/SpecialType.h"
#include "town/TownType.h"

namespace launcher::testing {
namespace {

class ServerTypeTest : public StartupFixture {
 protected:
  ServerTypeTest() {
    view->init(nullptr, nullptr);
    loadAssets({"Lang", "Template"});
  }
  ~ServerTypeTest() override {
    // Lookups cache their records here, so a later test could otherwise get a record made from
    // this test's document.
    LifePoolType::LifePoolResources.clear();
    SpecialType::Specials.clear();
        home::PoolType::danYaos.clear();
    home::PoolType::danYaoList.clear();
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
      platform::Xml::rows(platform::Xml::child(Config::GAME_CONFIG().root(), "LifePools")).size(),
      2u);
}

TEST_F(ServerTypeTest, LifePoolRecordsAreNamedAndCached) {
  ServerType::formatLangData(*view);
  ServerType::formatServerData(*view);
  const auto& water = LifePoolType::getLifePoolResource(3);
  EXPECT_EQ(water.id, "3");
  EXPECT_EQ(water.name, "水灵珠");
  EXPECT_EQ(water.proportion, "25");
  // The same address twice means that the second lookup returns the cached record and builds no
  // new one.
  EXPECT_EQ(&LifePoolType::getLifePoolResource(3), &water);
  EXPECT_EQ(LifePoolType::getLifePoolResource(0).name, "银币");

  // An id the document lacks gives a record with an empty id and an unset name instead of an
  // exception.
  const auto& missing = LifePoolType::getLifePoolResource(9);
  EXPECT_EQ(missing.id, "");
  EXPECT_FALSE(missing.name.has_value());

  EXPECT_EQ(SpecialType::getSpecial(7).icon, "gift7");
  EXPECT_EQ(SpecialType::getSpecial(8).name, "");
}

TEST_F(ServerTypeTest, ReadersReleaseTheirWalkedSectionsAndKeepTheRest) {
  ServerType::formatLangData(*view);
  ServerType::formatServerData(*view);
  // Counts the rows a section still holds; zero tells that its reader has released it.
  const auto rowsOf = [](const char* name) {
    return platform::Xml::rows(Config::section(name)).size();
  };
  // Read into tables, then released; the second town reading left the table as it was.
  for (const char* released : {"buffs", "towns", "Scores", "Technologys", "PetScores"}) {
    EXPECT_EQ(rowsOf(released), 0u) << released;
  }
  EXPECT_EQ(town::TownType::towns().size(), 2u);
  EXPECT_EQ(town::TownType::towns().at(2).at("name"), "长安城");
  for (const char* kept : {"skills", "Roles", "Monsters", "Vips", "ShopTables"}) {
    EXPECT_GT(rowsOf(kept), 0u) << kept;
  }
  EXPECT_EQ(character::RoleType::getRoleSign(2), "JingLingNv");
  EXPECT_EQ(fatecard::SwapcardData::upGradeItemId(), 12010001);
}

TEST_F(ServerTypeTest, ExperiencePoolIsReadHalfASecondLater) {
  // The pool's table is the run's static data: another test of this program may have read it.
  home::PoolType::danYaos.clear();
  home::PoolType::danYaoList.clear();
  ServerType::formatLangData(*view);
  ServerType::formatServerData(*view);
  EXPECT_TRUE(home::PoolType::danYaos.empty());
  EXPECT_GT(platform::Xml::rows(Config::section("DanYaos")).size(), 0u);
  // The reading waits on the manual clock: at 499 ms the table is still empty, and the 500th fills
  // it and empties the section.
  loop.advance(499);
  EXPECT_TRUE(home::PoolType::danYaos.empty());
  loop.advance(1);
  EXPECT_EQ(home::PoolType::danYaos.at(2).at("name"), "聚灵丹");
  EXPECT_EQ(home::PoolType::danYaoList.size(), 2u);
  EXPECT_EQ(platform::Xml::rows(Config::section("DanYaos")).size(), 0u);
}

TEST_F(ServerTypeTest, MissingSectionThatAReaderWalksStopsTheBootstrap) {
  ServerType::formatLangData(*view);
  Config::GAME_CONFIG() = platform::Xml::parse("<Config><Roles/></Config>");
  EXPECT_THROW(town::TownType::init(), std::runtime_error);
  // A stored section may be missing until its first lookup.
  EXPECT_NO_THROW(LifePoolType::init());
}

TEST_F(ServerTypeTest, MovieWithoutTheClassRaisesTheLookupError) {
  // Overwrites the start-up movie that the base fixture stored under this name, so it must come
  // before loadAssets reads the file.
  inPackage(std::string("assets/alert") + URI::MOVIE_SUFFIX, readFile(VORN_TEST_TINY_MOVIE));
  loadAssets({"Alert"});
  try {
    ServerType::formatLANG(view->getAssetsObj("Alert"));
    FAIL() << "a movie without the text table was read";
  } catch (const std::runtime_error& e) {
    // rfind from position 0 matches only at the very start, so the message may go on freely after
    // the asset path.
    EXPECT_EQ(std::string(e.what()).rfind("Lang not found in assets/alert", 0), 0u) << e.what();
  }
  EXPECT_FALSE(core::LangManager::loaded());
}

}  // namespace
}  // namespace launcher::testing
