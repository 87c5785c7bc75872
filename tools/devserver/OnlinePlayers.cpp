/*
 * Maps each GUID to one player entry, whose send function carries frames and whose session pointer
 * tells which connection owns it.
 */
#include "devserver/OnlinePlayers.h"

#include <utility>

namespace devserver {

void OnlinePlayers::join(Player player) {
  // Copied out first, because the player itself is moved in the next call and its guid could not
  // serve as the key then.
  std::string guid = player.guid;
  m_players.insert_or_assign(std::move(guid), std::move(player));
}

void OnlinePlayers::leave(const std::string& guid, const void* session) {
  const auto found = m_players.find(guid);
  // If a role joins on B while A is still closing, A's late leave finds B's session in the entry
  // and removes nothing.
  if (found != m_players.end() && found->second.session == session) m_players.erase(found);
}

// The pointer is good until the entry is erased; a new join of the same GUID overwrites the player
// behind it.
const OnlinePlayers::Player* OnlinePlayers::find(std::string_view guid) const {
  const auto found = m_players.find(guid);
  return found == m_players.end() ? nullptr : &found->second;
}

const OnlinePlayers::Player* OnlinePlayers::findByName(std::string_view name) const {
  // Walks in GUID order, so of two players with the same name the lower GUID is found.
  for (const auto& [guid, player] : m_players) {
    if (player.name == name) return &player;
  }
  return nullptr;
}

bool OnlinePlayers::sendTo(std::string_view guid, int number,
                           const platform::ByteArray& body) const {
  const Player* player = find(guid);
  if (player == nullptr) return false;
  player->send(number, body);
  return true;
}

void OnlinePlayers::sendToAll(int number, const platform::ByteArray& body) const {
  // A send may not change the registry (it only queues the frame), so the walk stays valid.
  for (const auto& [guid, player] : m_players) player.send(number, body);
}

std::vector<std::string> OnlinePlayers::guids() const {
  std::vector<std::string> out;
  out.reserve(m_players.size());
  for (const auto& entry : m_players) out.push_back(entry.first);
  return out;
}

}  // namespace devserver
