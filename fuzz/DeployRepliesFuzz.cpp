// The formation model's raw readers, the formation list (503) and the skill list (110), by
// the input's first byte, over a small configuration of five formations; after each read the
// model's queries must hold to the five formations and nine slots.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ReplyReaders.h"
#include "character/PlayerData.h"
#include "formation/DeployData.h"
#include "formation/DeployType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace {

constexpr const char* kConfig = R"(<Config><AttrDatas/><buffs/><skills/><Matrixs>
  <Matrix id="1" name="a" pos="0,4,8" level="0,1,2" MatrixLevelConfig="L"/>
  <Matrix id="2" name="b" pos="1,2" level="0,0" MatrixLevelConfig="L"/>
  <Matrix id="3" name="c" pos="9,-1,3" level="0,0,1" MatrixLevelConfig="L"/>
  <Matrix id="4" name="d" pos="4" level="0,1" MatrixLevelConfig="L"/>
  <Matrix id="5" name="e" pos="" level="" MatrixLevelConfig="L"/></Matrixs>
  <L><MatrixLevel level="0"/><MatrixLevel level="1"/><MatrixLevel level="2"/></L></Config>)";

void check(formation::DeployData& model) {
  const auto& types = model.getTypeList();
  if (!types.empty() && types.size() != formation::DeployData::DEPLOY_COUNT) std::abort();
  const int viewed = model.currentDeployId();
  if (viewed != -1 && (viewed < 1 || viewed > formation::DeployData::DEPLOY_COUNT)) std::abort();
  const int slot = model.getEmptyIndex(true);
  if (slot < -1 || slot >= formation::DeployData::SLOT_COUNT) std::abort();
  model.getEmptyIndex(false);
  model.getCurrentGridInfo();
  model.getCurrentPlayerList(false);
  const std::size_t skills = model.getCurrentSkillList().size();
  if (skills != 0 && skills != formation::DeployData::SKILL_COUNT) std::abort();
}

// One reader over a fresh model of the configuration above, then the model's queries.
template <void (formation::DeployData::*Reader)(platform::ByteArray&)>
void readAndCheck(core::Data& data, platform::ByteArray& body) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
  formation::DeployType::init();
  data.player()->playerId = "0000000000000001";
  const auto model = data.deploy();
  try {
    ((*model).*Reader)(body);
  } catch (const platform::EndOfDataError&) {
  }
  check(*model);
}

const std::array<ReplyReader, 2>& parsers() {
  static const std::array<ReplyReader, 2> table{
      &readAndCheck<&formation::DeployData::updateDeployList>,
      &readAndCheck<&formation::DeployData::updateSkillList>,
  };
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return readReply(parsers(), bytes, size);
}
