/*
 * Checks the mission tables and the templates that are loaded on top of them. Many of the tests
 * query static lookups over a configuration set up before the test body; the template tests serve
 * a text under a path made from the mission id, start a load and wait until one of its two
 * callbacks has counted. Because lists and templates sit behind static functions, a test reads
 * back state that the setup or its own load put there. The last test installs a configuration from
 * disk and compares it with the template files that belong to it.
 */
#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "ResourceFixture.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "mission/MissionType.h"
#include "platform/formats/Xml.h"
#include "town/TownType.h"

namespace mission {
namespace {

using Placement = MissionTemplate::MonsterPlacement;

// Two monsters out of x order, the second with its dramas.
const std::string kTemplate = R"({"video_id": 3, "video_file": "JQ_1_1.xml",
  "scenes": [{"monsters": [
    {"id": 2, "monster_id": 1, "position_x": 1950, "position_y": 450},
    {"id": 1, "monster_id": 2, "position_x": 750, "position_y": 450, "start_video_id": 4,
     "start_video_file": "JQ_1_2.xml", "end_video_id": 5, "end_video_file": "drama/JQ_1_3.xml"}
  ]}], "monster_list": [2, 1]})";

// Addresses and configuration are set up in the constructor, before a test body runs, because the
// lookups take no configuration argument.
class MissionTypeTest : public launcher::testing::ResourceFixture {
 protected:
  MissionTypeTest() {
    launcher::URI::analyze();
    fixture::configure();
  }

  // What one template load heard.
  struct Answer {
    int loaded = 0;
    int failed = 0;
  };
  // Starts a load and returns its counters at once. The callbacks may raise them later, so callers
  // pass the result to answered() before they expect a count.
  Answer& load(int id) {
    Answer& answer = answers.emplace_back();
    MissionType::loadMissionData(
        id, [&answer] { ++answer.loaded; }, [&answer] { ++answer.failed; });
    return answer;
  }
  // Either callback ends the wait, so a load with the wrong outcome shows up in the counts and not
  // as a timeout.
  bool answered(const Answer& answer) {
    return waitFor([&answer] { return answer.loaded + answer.failed > 0; });
  }
  static std::string path(int id) {
    return "assets/template/mission/" + std::to_string(id) + ".txt";
  }

  // A deque, because emplace_back leaves references to its earlier elements valid. A vector could
  // move its elements as it grows while a callback or a test still refers to one of them.
  std::deque<Answer> answers;
};

TEST_F(MissionTypeTest, ScoreDescIsTheFirstGradeThatReachesTheScore) {
  // The scores sit on both sides of a limit: 40 still gets the first grade and 41 the second,
  // while 200 gets the last one and 201 lies beyond it and gives an empty text.
  const std::pair<int, std::string> cases[] = {{0, "完美"},   {40, "完美"},  {41, "优秀"},
                                               {120, "良好"}, {200, "勉强"}, {201, ""}};
  for (const auto& [score, desc] : cases)
    EXPECT_EQ(MissionType::getScoreDesc(score), desc) << score;
}

TEST_F(MissionTypeTest, TownListsCountOnlyTheRequestedKind) {
  const auto& normal = MissionType::getNormalMissionListByTownId(1);
  ASSERT_EQ(normal.size(), 2u);
  EXPECT_EQ(normal[0].id, 1101);
  EXPECT_EQ(normal[0].name, "狼穴(上)3");
  EXPECT_EQ(normal[0].mainName, "狼穴3");
  EXPECT_EQ(normal[0].missionNum, "3");
  EXPECT_EQ(normal[0].townName, "月河村");
  EXPECT_EQ(normal[0].award, (std::vector<std::string>{"体力药", "幸运石"}));
  // Colours run parallel to the award names: entry 0 belongs to the first item, entry 1 to the
  // second.
  EXPECT_EQ(normal[0].color, (std::vector<std::uint32_t>{items::ItemType::getItemColor(12010001),
                                                         items::ItemType::getItemColor(12040001)}));
  EXPECT_EQ(normal[0].coin, 100);
  EXPECT_EQ(normal[0].fram, 30);
  EXPECT_EQ(normal[0].power, 5);
  EXPECT_EQ(normal[1].minTownNum, 2);
  EXPECT_EQ(normal[1].townMissionNum, "2");
  EXPECT_TRUE(normal[1].award.empty());  // item "-1"
  EXPECT_EQ(normal[1].missionNum, "0");
  // Compares addresses, not contents: a repeated query returns the same list object instead of
  // building a new one.
  EXPECT_EQ(&MissionType::getNormalMissionListByTownId(1), &normal);

  const auto& hero = MissionType::getHeroMissionListByTownId(1);
  ASSERT_EQ(hero.size(), 1u);
  EXPECT_EQ(hero[0].minTownNum, 1);
  EXPECT_EQ(hero[0].award, (std::vector<std::string>{"体力药"}));
  // The lookup by id points into the list returned above, not at a copy of the record.
  EXPECT_EQ(MissionType::getMissionDataByMissionId(1103), &hero[0]);
  EXPECT_EQ(MissionType::getMissionDataByMissionId(9999), nullptr);
  // Four ids against two normal records and one hero record: the id list is not limited to those
  // two kinds.
  EXPECT_EQ(MissionType::getMissionIdListByTownId(1), (std::vector<int>{1101, 1102, 1103, 1104}));
  EXPECT_TRUE(MissionType::getNormalMissionListByTownId(7).empty());
}

TEST_F(MissionTypeTest, NamesFoldersAndIcons) {
  // The index is the run of digits that ends the name. Digits followed by another character do not
  // count, a name without digits gives 0, and so does 99999999999, which does not fit a 32-bit
  // int.
  EXPECT_EQ(MissionType::getMissionMapIndexByName("英雄狼穴12"), 12);
  EXPECT_EQ(MissionType::getMissionMapIndexByName("第3关a"), 0);
  EXPECT_EQ(MissionType::getMissionMapIndexByName("山寨"), 0);
  EXPECT_EQ(MissionType::getMissionMapIndexByName("x99999999999"), 0);
  EXPECT_EQ(MissionType::getMissionOrder(1103), 12);
  EXPECT_EQ(MissionType::getMissionName(9999), "");
  EXPECT_EQ(MissionType::getMissionType(9999), 0);
  EXPECT_TRUE(MissionType::isHeroMission(1103));
  EXPECT_TRUE(MissionType::isBossMission(1104));

  // The flag appends the icon's file name to the folder. The folder of 1101 lies under its town
  // and carries the id; the one of 1104 has neither.
  EXPECT_EQ(MissionType::getMissionSign(1101), "YueHeCun/m1101");
  EXPECT_EQ(MissionType::getMissionSign(1101, true), "YueHeCun/m1101/war_icon.png");
  EXPECT_EQ(MissionType::getMissionSign(1104), "JiaZu");
  EXPECT_EQ(MissionType::getMissionSign(1104, true), "JiaZu/war_icon.png");
  const std::string suffix = launcher::URI::MOVIE_SUFFIX;
  // The two missions lay out their backgrounds differently: 1101 has the id in the file name and a
  // movie named 1, the hero mission 1103 has a folder and a movie named map.
  EXPECT_EQ(MissionType::getMissionBackground(1101), "YueHeCun/map_m1101");
  EXPECT_EQ(MissionType::getMissionBackground(1101, true), "YueHeCun/m1101/1" + suffix);
  EXPECT_EQ(MissionType::getMissionBackground(1103), "YueHeCun/m1103");
  EXPECT_EQ(MissionType::getMissionBackground(1103, true), "YueHeCun/m1103/map" + suffix);
  // An icon of "-1" comes back as it is, without the address and suffix that a real icon name
  // gets.
  EXPECT_EQ(MissionType::getMissionIconUrl(1101), "-1");
  EXPECT_EQ(MissionType::getMissionIconUrl(1102),
            launcher::URI::missionIconUrl() + "boss_1" + suffix);
}

TEST_F(MissionTypeTest, MonsterListsKeepTheFirstOfEachValue) {
  // The id list keeps repeats, so monster 1 appears twice. The two lists below drop them and keep
  // the order of first appearance.
  EXPECT_EQ(MissionType::getMissionMonsterIdList(1101), (std::vector<std::string>{"1", "2", "1"}));
  EXPECT_EQ(MissionType::getMissionMonsterList(1101),
            (std::vector<std::string>{"monster_1", "monster_2"}));
  EXPECT_EQ(MissionType::getMissionMonsterNameList(1101),
            (std::vector<std::string>{"野狼", "山贼"}));
  EXPECT_TRUE(MissionType::getMissionMonsterIdList(1102).empty());
  EXPECT_TRUE(MissionType::getMissionMonsterList(1102).empty());
}

TEST_F(MissionTypeTest, TemplateNamesItsMonstersAndIsCached) {
  // Before loading: no drama and no scenes.
  EXPECT_EQ(MissionType::getMissionInfo(1101), (MissionTemplate::MissionInfo{}));
  EXPECT_TRUE(MissionType::getSences(1101).empty());
  serve(path(1101), kTemplate);
  const Answer& first = load(1101);
  EXPECT_EQ(first.loaded, 0);  // the resource cache answers later
  ASSERT_TRUE(answered(first));
  EXPECT_EQ(first.loaded, 1);
  EXPECT_EQ(MissionType::getMissionInfo(1101), (MissionTemplate::MissionInfo{3, "JQ_1_1.xml"}));
  const auto& scenes = MissionType::getSences(1101);
  ASSERT_EQ(scenes.size(), 1u);
  // Placements keep the order of the file, so x 1950 stays ahead of 750. The last two fields come
  // from the monster that matches the placement's id, not its monster_id: the first entry has id 2
  // and monster_id 1 and gets monster_2.
  EXPECT_EQ(scenes[0].monsters,
            (std::vector<Placement>{
                {2, 1, 1950, 450, 0, "", 0, "", "monster_2", "山贼"},
                {1, 2, 750, 450, 4, "JQ_1_2.xml", 5, "drama/JQ_1_3.xml", "monster_1", "野狼"}}));

  // A loaded template calls back at once, without reading the file again.
  const Answer& again = load(1101);
  EXPECT_EQ(again.loaded, 1);
  EXPECT_EQ(fetched(), (std::vector<std::string>{path(1101)}));
}

TEST_F(MissionTypeTest, UnreadableTemplatesReachTheErrorCallback) {
  // The texts break different rules: cut-off JSON, a root that is no object, a number given as
  // text, paths that climb up or start at the root, numbers with a fraction or outside a 32-bit
  // int such as 3000000000 and -2147483649, a scene that is no object, nine scenes, and a text one
  // byte over the limit.
  const std::pair<int, std::string> cases[] = {
      {1, "{\"video_id\": 3,"},
      {2, "[1, 2]"},
      {3, R"({"video_id": "3"})"},
      {4, R"({"video_file": "../JQ_1_1.xml"})"},
      {5, R"({"scenes": [{"monsters": [{"start_video_file": "/etc/x.xml"}]}]})"},
      {6, R"({"scenes": [{"monsters": [{"position_x": 3000000000}]}]})"},
      {11, R"({"video_id": 18446744073709551615})"},
      {12, R"({"video_id": -2147483649})"},
      {13, R"({"video_id": 1.5})"},
      {7, R"({"scenes": [1]})"},
      {8, R"({"scenes": [{}, {}, {}, {}, {}, {}, {}, {}, {}]})"},
      {9, std::string(MissionTemplate::MAX_BYTES + 1, ' ')},
  };
  for (const auto& [id, text] : cases) serve(path(id), text);
  serve(path(10), "", 404);
  for (const auto& [id, text] : cases) {
    const Answer& answer = load(id);
    ASSERT_TRUE(answered(answer)) << id;
    EXPECT_EQ(answer.failed, 1) << id;
    EXPECT_EQ(answer.loaded, 0) << id;
  }
  const Answer& missing = load(10);
  ASSERT_TRUE(answered(missing));
  EXPECT_EQ(missing.failed, 1);
  // A refused template leaves no scenes behind, just as if it had not been loaded.
  EXPECT_TRUE(MissionType::getSences(1).empty());
}

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, which is why
// the caller asserts that the configuration is not empty.
std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The stand-in configuration's town 1 holds the missions 1101 to 1103, each with a template
// that places named monsters of its monster list.
TEST(StandInMissions, EveryMissionOfTheFirstTownHasItsTemplate) {
  const std::string config = fileText(VORN_DEV_CONFIG);
  ASSERT_FALSE(config.empty());
  // The parsed configuration has to be in place before the init calls, which take no arguments.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(config);
  town::TownType::init();
  battle::MonsterType::init();
  MissionType::init();
  std::vector<int> ids;
  for (const auto& record : MissionType::getNormalMissionListByTownId(1)) ids.push_back(record.id);
  ASSERT_EQ(ids, (std::vector<int>{1101, 1102, 1103}));
  for (const int id : ids) {
    SCOPED_TRACE(id);
    EXPECT_EQ(MissionType::getMissionSign(id), "YueHeCun/m" + std::to_string(id));
    // Parses the text directly, without the cache and callbacks that load() goes through. The
    // result is asserted before it is dereferenced.
    const auto read = MissionTemplate::read(
        fileText(std::string(VORN_DEV_TEMPLATES) + "/" + std::to_string(id) + ".txt"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->scenes.size(), 1u);
    const auto& monsters = MissionType::getMissionMonsterIdList(id);
    ASSERT_EQ(read->scenes[0].monsters.size(), monsters.size());
    for (const auto& monster : read->scenes[0].monsters) {
      // The template holds ids as numbers and the monster list holds them as text, hence the
      // conversion.
      EXPECT_NE(std::find(monsters.begin(), monsters.end(), std::to_string(monster.id)),
                monsters.end());
      EXPECT_FALSE(monster.monster_name.empty());
      EXPECT_EQ(monster.position_y, 450);
    }
  }
}

}  // namespace
}  // namespace mission
