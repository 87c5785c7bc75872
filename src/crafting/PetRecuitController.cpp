#include "crafting/PetRecuitController.h"

#include <algorithm>
#include <iterator>

#include "core/mvc/registry/Controller.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace crafting {

namespace {

std::int64_t number(pugi::xml_node row, const char* attribute) {
  return row.attribute(attribute).as_llong();
}

}  // namespace

const std::vector<PetRecuitController::Entry>& PetRecuitController::entries() {
  if (m_built) return m_entries;
  m_built = true;
  const auto root = launcher::Config::GAME_CONFIG().root();
  const auto attrs = platform::Xml::child(root, "PetAttrs");
  for (const auto& recruit :
       platform::Xml::rows(platform::Xml::child(root, "PetRecruits"), "PetRecruit")) {
    Entry entry;
    entry.tableId = static_cast<int>(number(recruit, "tableId"));
    entry.fame = number(recruit, "conditionValue");
    const auto pet = platform::Xml::rowsWhere(attrs, "id", entry.tableId);
    if (!pet.empty()) entry.takeLevel = number(pet.front(), "takeLevel");
    m_entries.push_back(entry);
  }
  return m_entries;
}

int PetRecuitController::getCanRecruitNumByFameAndLevel(std::int64_t reputation,
                                                        std::int64_t level) {
  const auto& list = entries();
  return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const Entry& entry) {
    return entry.fame <= reputation && entry.takeLevel <= level &&
           std::find(std::begin(UnTipPet), std::end(UnTipPet), entry.tableId) == std::end(UnTipPet);
  }));
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::PetRecuitController> Controller::petRecruit() {
  return createObject<crafting::PetRecuitController>();
}

}  // namespace core
