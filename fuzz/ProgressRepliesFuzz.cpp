// The research model's raw readers, the technology push (611) and the formation push (613), by
// the input's first byte, over technologies 1 to 5 and five formations; after each read every
// record must keep its id and a level and seconds left a tip can be drawn from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ReplyReaders.h"
#include "formation/DeployType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "progress/QiShuData.h"
#include "progress/TechnologyTpye.h"

namespace {

constexpr const char* kConfig = R"(<Config><AttrDatas/><Technologys>
  <Technology id="1" openlevel="1" TechonologyDetaillConfig="T"/>
  <Technology id="2" openlevel="2" TechonologyDetaillConfig="T"/>
  <Technology id="3" openlevel="3" TechonologyDetaillConfig="T"/>
  <Technology id="4" openlevel="4" TechonologyDetaillConfig="T"/>
  <Technology id="5" openlevel="5" TechonologyDetaillConfig="T"/></Technologys>
  <T><TechonologyDetail level="1" times="0,0,5" jinlingzhu="3"/></T>
  <Matrixs><Matrix id="1" pos="0,4" level="0,1" MatrixLevelConfig="L"/>
  <Matrix id="2" pos="1" level="0" MatrixLevelConfig="L"/>
  <Matrix id="3" pos="2" level="0" MatrixLevelConfig="L"/>
  <Matrix id="4" pos="3" level="0" MatrixLevelConfig="L"/>
  <Matrix id="5" pos="5" level="0" MatrixLevelConfig="L"/></Matrixs>
  <L><MatrixLevel level="1"/></L></Config>)";

void check(progress::QiShuData& model) {
  for (int id = 1; id <= 5; ++id) {
    progress::TechInfo* tech = model.getTechById(id);
    progress::MatrixsInfo* matrix = model.getMatrixById(id);
    if (!tech || tech->tableId != id || tech->leftTime() < 0) std::abort();
    if (!matrix || matrix->tableId != id || matrix->leftTime() < 0) std::abort();
    tech->tipRows(50, {});
    matrix->detail();
    matrix->getEffStr();
  }
  for (const int id : progress::QiShuData::NotUseTechList) {
    if (model.getTechById(id)) std::abort();
  }
}

template <bool (progress::QiShuData::*Reader)(platform::ByteArray&)>
void readAndCheck(core::Data& data, platform::ByteArray& body) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
  progress::TechnologyTpye::init();
  formation::DeployType::init();
  const auto model = data.qiShu();
  model->setClock([] { return 0.0; });
  ((*model).*Reader)(body);
  check(*model);
}

const std::array<ReplyReader, 2>& parsers() {
  static const std::array<ReplyReader, 2> table{
      &readAndCheck<&progress::QiShuData::updateTechnology>,
      &readAndCheck<&progress::QiShuData::updateDeployInfo>,
  };
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return readReply(parsers(), bytes, size);
}
