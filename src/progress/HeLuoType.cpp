#include "progress/HeLuoType.h"

#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace progress {

namespace {

// The section and its rows belong to the run that read the configuration: a goal push that
// comes before the next run's reading finds no rows, never the last run's freed ones.
struct HeLuoRows {
  pugi::xml_node section;
  core::RowCache<std::string, HeLuoType::Record> rows;
};

HeLuoRows& rows() { return core::RunContext::current().get<HeLuoRows>(); }

}  // namespace

void HeLuoType::init() {
  HeLuoShiKes_XML = launcher::Config::section("HeLuoShiKes");
  rows().section = HeLuoShiKes_XML;
  rows().rows = {HeLuoShiKes_XML, "HeLuoShiKe", core::textKey("id"),
                 core::formatRecord(HeLuo_DATA_FORMAT)};
}

const HeLuoType::Record& HeLuoType::getHeLuo(int id) {
  return rows().rows.get(std::to_string(id));
}

int HeLuoType::count() { return static_cast<int>(platform::Xml::childCount(rows().section)); }

}  // namespace progress
