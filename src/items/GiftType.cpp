#include "items/GiftType.h"

#include <map>

#include "core/RunContext.h"
#include "launcher/Config.h"

namespace items {

namespace {

struct State {
  pugi::xml_node GiftPacks_XML;
  std::map<int, core::CustomObject::Record> gifts;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void GiftType::init() { state().GiftPacks_XML = launcher::Config::section("GiftPacks"); }

core::CustomObject::Record& GiftType::getGift(int id) {
  auto& gifts = state().gifts;
  if (const auto found = gifts.find(id); found != gifts.end()) return found->second;
  core::CustomObject::Record& gift = gifts[id];
  for (const auto& row : platform::Xml::rowsWhere(state().GiftPacks_XML, "id", id)) {
    if (std::string(row.name()) != "GiftPack") continue;
    core::CustomObject::listFromXmltoObj(row, gift, GiftPack_DATA_FORMAT);
    break;
  }
  return gift;
}

}  // namespace items
