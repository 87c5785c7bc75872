/*
 * Looks up gift-pack icons by id and keeps each answer in a map. A lookup without a matching row
 * is cached too, with empty texts, so init must come before the first getSpecial.
 */
#include "launcher/SpecialType.h"

#include "core/CustomObject.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace launcher {

void SpecialType::init() { SpecialIcons_XML = Config::section("SpecialIcons"); }

const SpecialType::Special& SpecialType::getSpecial(int id) {
  if (const auto found = Specials.find(id); found != Specials.end()) return found->second;
  Special special;
  for (const auto& row : platform::Xml::rowsWhere(SpecialIcons_XML, "id", id)) {
    if (std::string(row.name()) != "GiftPack") continue;
    core::CustomObject::Record record;
    core::CustomObject::listFromXmltoObj(row, record, {"id", "name", "icon"});
    special = {record["id"], record["name"], record["icon"]};
    break;
  }
  // References into a std::map survive later insertions, so callers may hold the result.
  return Specials.emplace(id, std::move(special)).first->second;
}

}  // namespace launcher
