// An arbitrary game configuration through the formation reader: its lookups, unlocked slots
// and level details for every configured formation at the levels it names, each input in a
// fresh run. A missing section raises the reader's runtime error; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConfigInput.h"
#include "core/RunContext.h"
#include "formation/DeployType.h"
#include "launcher/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::RunContext run;
  if (!useAsGameConfig(data, size)) return 0;
  try {
    formation::DeployType::init();
  } catch (const std::runtime_error&) {
    return 0;
  }
  for (const auto& [id, matrix] : formation::DeployType::matrixs) {
    std::vector<int> levels{0, 1};
    for (const std::string& level : matrix.level)
      levels.push_back(static_cast<int>(std::strtol(level.c_str(), nullptr, 10)));
    for (const int level : levels) {
      if (formation::DeployType::getOpenList(id, level).size() > matrix.pos.size()) std::abort();
      const auto* detail = formation::DeployType::getMatrixDetail(id, level);
      if (detail != nullptr && formation::DeployType::getMatrixDetail(id, level) != detail) {
        std::abort();
      }
    }
  }
  return 0;
}
