#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ConfigInput.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "mission/MissionType.h"

// An arbitrary document as the game configuration, its `chapters`, `CopySceneMonsters` and
// `Scores` sections through every lookup of the mission table, each input in a fresh run. The
// ids and towns asked are those of the sections' rows and a few fixed ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::RunContext run;
  if (!useAsGameConfig(data, size)) return 0;
  if (!launcher::Config::section("Scores")) return 0;
  using mission::MissionType;
  MissionType::init();
  std::set<int> ids{0, -1, 1101};
  std::set<int> towns{0, 1};
  std::vector<std::string> names{"", "(", "()", "a(b)c1"};
  for (const pugi::xml_node row : MissionType::chapters_XML.children()) {
    ids.insert(std::atoi(row.attribute("id").value()));
    towns.insert(std::atoi(row.attribute("mapid").value()));
    names.emplace_back(row.attribute("name").value());
  }
  for (const pugi::xml_node row : MissionType::CopySceneMonsters_XML.children()) {
    ids.insert(std::atoi(row.attribute("id").value()));
  }
  for (const int town : towns) {
    MissionType::getMissionIdListByTownId(town);
    for (int kind = MissionType::NORMAL; kind <= MissionType::BOSS; ++kind) {
      for (const auto& record : MissionType::getMissionListByTownId(town, kind)) {
        if (record.award.size() != record.color.size()) std::abort();
      }
    }
  }
  for (const int id : ids) {
    MissionType::getMissionDataByMissionId(id);
    MissionType::getMissionAwardItems(id);
    MissionType::getMissionOrder(id);
    MissionType::getMissionSign(id, id % 2 == 0);
    MissionType::getMissionBackground(id, id % 2 == 0);
    MissionType::getMissionIconUrl(id);
    MissionType::getMissionInfo(id);
    MissionType::getSences(id);
    MissionType::getMissionMonsterList(id);
    MissionType::getMissionMonsterNameList(id);
    MissionType::getScoreDesc(id);
  }
  for (const std::string& name : names) MissionType::getMissionMapIndexByName(name);
  return 0;
}
