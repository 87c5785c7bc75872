#include "town/NPCType.h"

#include <string>

#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace town {

void NPCType::init() {
  m_section = platform::Xml::child(launcher::Config::GAME_CONFIG().root(), "Npcs");
  m_townLists.clear();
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
