/*
 * Requests town, boss and mission maps from MapInfoManager and checks the records and errors that
 * come back through callbacks. The fixture fills the town and mission tables, collects the outcome
 * of town requests in a list and runs the loop until each entry has been answered. Map files come
 * either from the package or from a served address, and fetched() tells how many requests went out
 * for the latter.
 */
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/Config.h"
#include "launcher/ResourceFixture.h"
#include "mission/MissionType.h"
#include "platform/formats/Xml.h"
#include "scene/BFS.h"
#include "scene/MapInfoManager.h"
#include "scene/MapStatic.h"
#include "town/TownType.h"

namespace {

using scene::MapInfo;
using scene::MapInfoManager;

// The smallest map that loads: a grid of 3 by 2 cells and one portal of type 0, which a town keeps
// and a mission drops.
const std::string kConfig =
    "<screenconfig><portalList><portal x='140' y='400' type='0'/></portalList>"
    "<mapData><wCount>3</wCount><hCount>2</hCount><data>FFFFFFFF</data></mapData>"
    "</screenconfig>";

// What one request heard.
struct Answer {
  std::shared_ptr<MapInfo> info;
  std::optional<std::string> error;
  // Counts successes and errors together, so waiting ends on either and a request answered twice
  // shows up as 2.
  int calls = 0;
};

// The resource fixture with a town and mission table; the tables are the run's statics, so
// they are put back afterwards.
class MapInfoManagerTest : public launcher::testing::ResourceFixture {
 protected:
  MapInfoManagerTest() {
    launcher::URI::analyze();
    // Town 1 is an ordinary town with music, town 5 a boss town with an empty sound, and town 6
    // has a folder name that must be refused although it comes from the table itself.
    town::TownType::towns() = {
        {1, town("1", "月河村", "YueHeCun", "0", "town_1.mp3")},
        {5, town("5", "魔窟", "MoKu", "2", "")},
        {6, town("6", "坏", "../up", "2", "")},
    };
    // Both chapters point at town 1, but just the first takes its folder from there: 101 loads
    // from YueHeCun/m1, while 300, of type 3, loads from JiaZu.
    useChapters(
        "<chapters><chapter id='101' name='第一关' url='m1' type='1' mapid='1' sound='m.mp3'/>"
        "<chapter id='300' name='家族' url='f' type='3' mapid='1'/></chapters>");
  }
  // The mission table keeps no node of this test's configuration.
  ~MapInfoManagerTest() override { useChapters(""); }

  // Replaces the global configuration and then rebuilds the mission table from it. The order
  // matters, because init reads what was just assigned. An empty argument leaves a configuration
  // without chapters.
  static void useChapters(const std::string& chapters) {
    launcher::Config::GAME_CONFIG() =
        platform::Xml::parse("<Config>" + chapters + "<Scores/></Config>");
    mission::MissionType::init();
  }

  static core::CustomObject::Record town(const char* id, const char* name, const char* url,
                                         const char* type, const char* sound) {
    return {{"id", id},     {"name", name}, {"url", url},    {"desc", ""},
            {"type", type}, {"lock", "0"},  {"sound", sound}};
  }

  Answer& town(const std::string& sign) {
    // The callbacks keep a reference to this entry and may run long after this method has
    // returned, so the entry must stay where it is.
    Answer& answer = answers.emplace_back();
    MapInfoManager::getTownMapInfo(
        sign,
        [&answer](const std::shared_ptr<MapInfo>& info) {
          answer.info = info;
          ++answer.calls;
        },
        [&answer](const std::string& text) {
          answer.error = text;
          ++answer.calls;
        });
    return answer;
  }
  bool answered() {
    // Entries answered earlier in the test already have a count above 0, so a repeated call waits
    // just for the new requests.
    return waitFor([this] {
      for (const Answer& a : answers)
        if (a.calls == 0) return false;
      return true;
    });
  }

  // A deque, because adding at its end leaves references to existing entries valid. With a vector,
  // the references held by callbacks and tests would dangle once it grew.
  std::deque<Answer> answers;
};

TEST_F(MapInfoManagerTest, EveryEarlyRequesterIsAnsweredAndLaterOnes10MsAfterTheirRequest) {
  inPackage("assets/map/town/YueHeCun/config.xml", kConfig);
  Answer& first = town("YueHeCun");
  // This request arrives while the first is still unanswered. Both must end with the same record,
  // not with two copies of it.
  Answer& second = town("YueHeCun");
  ASSERT_TRUE(answered());
  ASSERT_TRUE(first.info) << first.error.value_or("");
  EXPECT_EQ(first.info, second.info);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 1);
  const MapInfo& info = *first.info;
  EXPECT_TRUE(info.loaded());
  EXPECT_EQ(info.type, scene::MapStatic::TypeTown);
  EXPECT_EQ(info.name, "月河村");
  EXPECT_EQ(info.url, "assets/map/town/YueHeCun/map");
  EXPECT_EQ(info.urlMini, "assets/map/town/YueHeCun/miniJPG.jpg");
  EXPECT_EQ(info.urlXML, "assets/map/town/YueHeCun/config.xml");
  EXPECT_EQ(info.urlSound, "assets/map/sound/town_1.mp3");
  ASSERT_EQ(info.portals.size(), 1u);
  // 140 × 0.75 − 30 = 75.
  EXPECT_EQ(info.portals[0].x, 75);
  EXPECT_EQ(info.mapW, 3);

  Answer& late = town("YueHeCun");
  // The map is already loaded, yet the answer is not given inside the call: at 9 ms there is none,
  // at 10 ms there is exactly one.
  loop.advance(9);
  EXPECT_EQ(late.calls, 0);
  loop.advance(1);
  EXPECT_EQ(late.calls, 1);
  EXPECT_EQ(late.info, first.info);
  EXPECT_EQ(fetched(), std::vector<std::string>{}) << "read from the package once";
}

TEST_F(MapInfoManagerTest, AFailedLoadIsReportedToEveryRequesterAndTriedAgainLater) {
  serve("assets/map/town/YueHeCun/config.xml", "", 404);
  // Two requests share one load, so the single 404 has to reach both error callbacks.
  Answer& first = town("YueHeCun");
  Answer& second = town("YueHeCun");
  ASSERT_TRUE(answered());
  EXPECT_TRUE(first.error);
  EXPECT_TRUE(second.error);
  EXPECT_FALSE(first.info);

  // The next request loads again: this time a file that does not parse.
  serve("assets/map/town/YueHeCun/config.xml", "<screenconfig><mapData>");
  Answer& broken = town("YueHeCun");
  ASSERT_TRUE(answered());
  EXPECT_TRUE(broken.error);

  // A failure must not be remembered as the result for this town, or this request would get the
  // old error although the file is now good.
  serve("assets/map/town/YueHeCun/config.xml", kConfig);
  Answer& fixed = town("YueHeCun");
  ASSERT_TRUE(answered());
  ASSERT_TRUE(fixed.info);
  EXPECT_TRUE(fixed.info->loaded());
  // One fetch for the 404 shared by two requesters, one for the broken file and one for the good
  // file.
  EXPECT_EQ(fetched().size(), 3u);
}

TEST_F(MapInfoManagerTest, RefusedFoldersLoadNothing) {
  // A step to the parent folder, an absolute path and a name outside plain ASCII. Each must still
  // be answered with an error, or the wait below would run out.
  for (const char* sign : {"../YueHeCun", "/etc", "城"}) town(sign);
  Answer& boss = answers.emplace_back();
  MapInfoManager::getWorldBossMapInfo(
      6, [&boss](const std::shared_ptr<MapInfo>&) { ++boss.calls; },
      [&boss](const std::string& text) {
        boss.error = text;
        ++boss.calls;
      });
  ASSERT_TRUE(answered());
  for (const Answer& answer : answers) EXPECT_TRUE(answer.error);
  // Nothing was requested, so the names are refused before a load starts and not because a file
  // was missing.
  EXPECT_TRUE(fetched().empty());
}

TEST_F(MapInfoManagerTest, BossTownsAndMissionsLoadFromTheirFolders) {
  inPackage("assets/map/town/MoKu/config.xml", kConfig);
  inPackage("assets/map/mission/YueHeCun/m1/config.xml", kConfig);
  inPackage("assets/map/mission/JiaZu/config.xml", kConfig);
  std::deque<std::shared_ptr<MapInfo>> loaded;
  // No error callback is passed with this one, so a failed load would show up as the wait for
  // three records running out.
  const auto keep = [&loaded](const std::shared_ptr<MapInfo>& info) { loaded.push_back(info); };
  MapInfoManager::getWorldBossMapInfo(5, keep);
  MapInfoManager::getMissionMapInfo(101, 2, keep);
  MapInfoManager::getMissionMapInfo(300, 0, keep);
  ASSERT_TRUE(waitFor([&loaded] { return loaded.size() == 3; }));
  std::map<int, std::shared_ptr<MapInfo>> byKind;
  // Records are found by type because the test does not rely on the order in which the loads
  // finish. Both missions have the same type and would overwrite each other in the map, so they
  // are left out and asked for again below.
  for (const auto& info : loaded) {
    if (info->type != scene::MapStatic::TypeMission) byKind[info->type] = info;
  }
  const auto& boss = byKind.at(scene::MapStatic::TypeBoss);
  EXPECT_EQ(boss->name, "魔窟");
  EXPECT_EQ(boss->url, "assets/map/town/MoKu/map");
  // An empty sound in the table stays an empty url and does not become the bare sound folder.
  EXPECT_EQ(boss->urlSound, "");
  // Uses the returned record directly and passes an empty callback. The second argument is 7 here
  // and 2 above, yet the folder is the same.
  const auto mission = MapInfoManager::getMissionMapInfo(101, 7, {});
  EXPECT_EQ(mission->name, "第一关");
  EXPECT_EQ(mission->urlXML, "assets/map/mission/YueHeCun/m1/config.xml");
  EXPECT_EQ(mission->urlSound, "assets/map/sound/m.mp3");
  EXPECT_EQ(mission->portals.size(), 0u) << "type 0 is no mission portal in a mission";
  EXPECT_EQ(MapInfoManager::getMissionMapInfo(300, 0, {})->url, "assets/map/mission/JiaZu/map");
}

TEST_F(MapInfoManagerTest, TheStandInTownLoadsAndCanBeWalkedRound) {
  // Copies the map file from the asset folder into the package, so this test checks the shipped
  // file itself and its numbers must change along with it.
  inPackage("assets/map/town/YueHeCun/config.xml",
            readFile(std::string(VORN_ASSET_DIR) + "/assets/map/town/YueHeCun/config.xml"));
  Answer& answer = town("YueHeCun");
  ASSERT_TRUE(answered());
  ASSERT_TRUE(answer.info) << answer.error.value_or("");
  const MapInfo& info = *answer.info;
  EXPECT_EQ(info.mapW, 100);
  EXPECT_EQ(info.mapH, 26);
  EXPECT_EQ(info.portals.size(), 2u);
  ASSERT_EQ(info.builds.size(), 1u);
  EXPECT_EQ(info.builds[0].url, "assets/map/build/house.png?v=");
  // The top nine rows are entirely blocked, 0 being a blocked cell.
  for (int row = 0; row < 9; ++row)
    EXPECT_EQ(info.barriers[row], std::vector<std::uint8_t>(100, 0)) << row;

  // From the west end of the road past the fence to the far side of the pond.
  scene::BFS finder;
  finder.resetMap(info.barriers, info.mapW, info.mapH, info.url);
  const auto way = finder.findPatchSmooth(5, 16, 74, 22);
  // A straight way would consist of its two ends; a third point shows that the finder went round
  // something.
  ASSERT_GE(way.size(), 3u);
  EXPECT_EQ(way.front(), (scene::BFS::Cell{5, 16}));
  EXPECT_EQ(way.back(), (scene::BFS::Cell{74, 22}));
}

}  // namespace
