#include "town/NPCType.h"

#include <string>

#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace town {

void NPCType::init() {
  m_section = platform::Xml::child(launcher::Config::GAME_CONFIG().root(), "Npcs");
  m_townLists.clear();
  m_npcs.clear();
}

const core::CustomObject::Record& NPCType::getNpc(int id) {
  if (const auto found = m_npcs.find(id); found != m_npcs.end()) return found->second;
  core::CustomObject::Record& npc = m_npcs[id];
  for (const auto& row : platform::Xml::rowsWhere(m_section, "id", id)) {
    if (std::string(row.name()) != "Npc") continue;
    for (const auto& attribute : row.attributes()) npc[attribute.name()] = attribute.value();
    break;
  }
  return npc;
}

const std::vector<NPCType::Npc>& NPCType::getNpcList(int townId) {
  if (const auto found = m_townLists.find(townId); found != m_townLists.end()) {
    return found->second;
  }
  std::vector<Npc> list;
  for (const auto& row : platform::Xml::rowsWhere(m_section, "townId", townId)) {
    if (std::string(row.name()) != "Npc") continue;
    Npc npc;
    npc.id = row.attribute("id").as_int();
    npc.townId = townId;
    for (const auto& attribute : row.attributes())
      npc.attributes[attribute.name()] = attribute.value();
    list.push_back(std::move(npc));
  }
  return m_townLists.emplace(townId, std::move(list)).first->second;
}

}  // namespace town
