#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "activity/HuoDongType.h"
#include "battle/MonsterType.h"
#include "ConfigInput.h"
#include "core/RunContext.h"
#include "formation/DantTiaoType.h"
#include "launcher/Config.h"

// An arbitrary document as the game configuration, its `DanTiaos` section through every
// lookup of the wave table for the ids of its rows and a few fixed ones, and the activity
// records that title the duel window, each input in a fresh run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::RunContext run;
  if (!useAsGameConfig(data, size)) return 0;
  battle::MonsterType::init();
  using formation::DantTiaoType;
  DantTiaoType::init();
  std::vector<int> ids{0, -1, 181035};
  for (const pugi::xml_node row : launcher::Config::section("DanTiaos").children()) {
    ids.push_back(std::atoi(row.attribute("id").value()));
  }
  for (const int id : ids) {
    DantTiaoType::getMonsterList(id);
    DantTiaoType::getMonsterSignList(id);
    DantTiaoType::getWarMonsterSignList(id);
  }
  DantTiaoType::getMonsterSignListByHuoDongId(18, 1, 35);
  activity::HuoDongType::init();
  for (const int id : {18, 23, -1}) activity::HuoDongType::getHuoDone(id);
  return 0;
}
