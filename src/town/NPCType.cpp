/*
 * Looks up NPC rows of the configuration by id or by town and keeps what it read in the state of
 * the current run context. init must bind the section before the first lookup, and it empties both
 * caches. Single lookups and town lists are cached apart, so the same NPC can exist as two
 * separate records.
 */
#include "town/NPCType.h"

#include <cstdlib>
#include <map>

#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "town/TownType.h"

namespace town {

namespace {

struct State {
  // A handle into the configuration document, not a copy: the document must stay loaded while
  // lookups can still happen.
  pugi::xml_node section;
  std::map<int, NPCType::Npc> npcs;
  std::map<int, std::vector<NPCType::Npc>> townLists;
};

State& state() { return core::RunContext::current().get<State>(); }

NPCType::Npc read(pugi::xml_node row) {
  NPCType::Npc npc;
  core::CustomObject::listFromXmltoObj(row, npc.attributes, NPCType::DATA_FORMAT);
  // A missing or non-numeric attribute becomes 0 here.
  npc.id = std::atoi(npc.field("id").c_str());
  npc.townId = std::atoi(npc.field("townId").c_str());
  return npc;
}

}  // namespace

std::string NPCType::Npc::field(const std::string& name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string() : found->second;
}

void NPCType::init() {
  State& npcs = state();
  npcs.section = launcher::Config::section("Npcs");
  // Ends the life of every reference that getNpc and getNpcList returned from these maps.
  npcs.npcs.clear();
  npcs.townLists.clear();
}

const NPCType::Npc& NPCType::getNpc(int id) {
  auto& cache = state().npcs;
  if (const auto found = cache.find(id); found != cache.end()) return found->second;
  Npc npc;
  if (id != FAMILY_GUARD) {
    for (const auto& row : platform::Xml::rowsWhere(state().section, "id", id)) {
      if (std::string(row.name()) != "Npc") continue;
      npc = read(row);
      break;
    }
  }
  // A miss is cached too, so the rows are not searched again for that id. The empty record has id
  // 0, not the id asked for. Later insertions into the map leave the returned reference valid.
  return cache.emplace(id, std::move(npc)).first->second;
}

std::string NPCType::getName(int id) { return getNpc(id).field("funcName"); }

int NPCType::getTownIdByNpcId(int id) { return getNpc(id).townId; }

const std::vector<NPCType::Npc>& NPCType::getNpcList(int townId) {
  static const std::vector<Npc> kNone;
  // Nothing is cached for an unknown town, so the town table is asked again on the next call.
  if (TownType::getTown(townId) == nullptr) return kNone;
  auto& lists = state().townLists;
  if (const auto found = lists.find(townId); found != lists.end()) return found->second;
  std::vector<Npc> list;
  for (const auto& row : platform::Xml::rows(state().section, "Npc")) {
    Npc npc = read(row);
    if (npc.townId == townId) list.push_back(std::move(npc));
  }
  return lists.emplace(townId, std::move(list)).first->second;
}

}  // namespace town
