/*
 * Looks up life pool resources by id, joining a configuration row with a display name. init() has
 * to run before the first lookup, since each result is cached for good, including one for an id
 * without a row. Calling init() again replaces the XML section but not the records already cached.
 */
#include "launcher/LifePoolType.h"

#include "core/CustomObject.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace launcher {

namespace {

constexpr int kCoinNameText = 1;

}  // namespace

void LifePoolType::init() { LifePoolResources_XML = Config::section("LifePools"); }

std::vector<std::string> LifePoolType::resourceNames() {
  return {core::LangManager::Text(kCoinNameText), "金灵珠", "木灵珠", "水灵珠", "火灵珠", "土灵珠"};
}

const LifePoolType::Resource& LifePoolType::getLifePoolResource(int id) {
  if (const auto found = LifePoolResources.find(id); found != LifePoolResources.end()) {
    return found->second;
  }
  Resource resource;
  // Without a matching row, id, rate and proportion stay empty; the first `LifePool` row wins over
  // later ones.
  const auto rows = platform::Xml::rowsWhere(LifePoolResources_XML, "id", id);
  for (const auto& row : rows) {
    if (std::string(row.name()) != "LifePool") continue;
    core::CustomObject::Record record;
    core::CustomObject::listFromXmltoObj(row, record, LifePoolResources_DATA_FORMAT);
    resource.id = record["id"];
    resource.rate = record["rate"];
    resource.proportion = resource.rate;
    break;
  }
  const auto names = resourceNames();
  // The id doubles as the index: 0 is the coin, 2 is "木灵珠", 5 is the last bead; -1 and 6 get no
  // name.
  if (id >= 0 && static_cast<std::size_t>(id) < names.size()) {
    resource.name = names[static_cast<std::size_t>(id)];
  }
  // Inserting into a std::map does not move its other elements, so references returned earlier
  // stay valid.
  return LifePoolResources.emplace(id, std::move(resource)).first->second;
}

}  // namespace launcher
