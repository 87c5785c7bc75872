// The progress helpers' raw readers by the input's first byte: the research model's technology
// push (611) and formation push (613), over technologies 1 to 5 and five formations, after
// which every record must keep its id and a level and seconds left a tip can be drawn from;
// the goal chain's push (-1048 of 751), which keeps the chain's three goals and changes
// nothing when refused; and the daily guide's counts (1006), which change nothing when refused.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ReplyReaders.h"
#include "formation/DeployType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "progress/HeLuoData.h"
#include "progress/HeLuoType.h"
#include "progress/MiJiType.h"
#include "progress/QiShuData.h"
#include "progress/TechnologyTpye.h"
#include "progress/guide/MiJiData.h"

namespace {

// Ids 1 to 5 in both tables are the ones check() walks, and it aborts on a missing record, so the
// rows and that loop must change together. All technologies share the one detail table T and all
// formations share L, each with a single row for level 1.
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

// Runs after accepted and refused pushes alike, so a refusal must also leave all ten records
// usable. The null test comes first in each condition because the later terms dereference the
// pointer.
void check(progress::QiShuData& model) {
  for (int id = 1; id <= 5; ++id) {
    progress::TechInfo* tech = model.getTechById(id);
    progress::MatrixsInfo* matrix = model.getMatrixById(id);
    if (!tech || tech->tableId != id || tech->leftTime() < 0) std::abort();
    if (!matrix || matrix->tableId != id || matrix->leftTime() < 0) std::abort();
    // The results are dropped: these calls are here to run the text building on whatever level the
    // push left behind.
    tech->tipRows(50, {});
    matrix->detail();
    matrix->getEffStr();
  }
  // Ids on this list must stay without a record, even when a push names one.
  for (const int id : progress::QiShuData::NotUseTechList) {
    if (model.getTechById(id)) std::abort();
  }
}

// Taking the reader as a template argument makes each instantiation a plain function that fits the
// ReplyReader table.
template <bool (progress::QiShuData::*Reader)(platform::ByteArray&)>
void readAndCheck(core::Data& data, platform::ByteArray& body) {
  // The document has to be in place before the init calls, which build the tables from it.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
  progress::TechnologyTpye::init();
  formation::DeployType::init();
  const auto model = data.qiShu();
  // A clock fixed at zero keeps the seconds left dependent on the input alone, so a failing input
  // fails again when replayed.
  model->setClock([] { return 0.0; });
  ((*model).*Reader)(body);
  check(*model);
}

void readGoal(core::Data& data, platform::ByteArray& body) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><HeLuoShiKes><HeLuoShiKe id="0"/><HeLuoShiKe id="1"/><HeLuoShiKe id="2"/>)"
      "</HeLuoShiKes></Config>");
  progress::HeLuoType::init();
  const auto model = data.heLuo();
  const std::int32_t before = model->currentIndex;
  const bool applied = model->updateHeLuo(body);
  // The count is tested either way; the index is compared only after a refusal, since an accepted
  // push may move it.
  if (model->list().size() != 3 || (!applied && model->currentIndex != before)) std::abort();
  model->currHeLuo().getTargetInfo();
}

void readGuideCounts(core::Data& data, platform::ByteArray& body) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><MiJis><MiJi id="7"/><MiJi id="8"/><MiJi id="9"/><MiJi id="17"/>)"
      R"(<MiJi id="18"/><MiJi id="20"/></MiJis></Config>)");
  progress::MiJiType::init();
  const auto model = data.miJi();
  // An untouched entry holds -1 in both counts, so a refused body that had already written one
  // entry shows up here.
  if (!model->updateNumByServer(body)) {
    for (const progress::MiJiInfo& entry : model->allMiJiArray()) {
      if (entry.numUsed != -1 || entry.numMax != -1) std::abort();
    }
  }
  for (const progress::MiJiInfo& entry : model->allMiJiArray()) entry.num();
}

// The position in this table decides which first byte reaches a reader, so reordering it changes
// what saved inputs exercise.
const std::array<ReplyReader, 4>& parsers() {
  static const std::array<ReplyReader, 4> table{
      &readAndCheck<&progress::QiShuData::updateTechnology>,
      &readAndCheck<&progress::QiShuData::updateDeployInfo>,
      &readGoal,
      &readGuideCounts,
  };
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return readReply(parsers(), bytes, size);
}
