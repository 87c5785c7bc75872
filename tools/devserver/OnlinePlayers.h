#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ByteArray.h"

namespace devserver {

// Who is connected with a role: its GUID, name and model id, and how a frame reaches its
// connection. Shared by the game sessions on the server's one I/O thread; a session joins when
// its role enters the scene and leaves when its connection ends.
class OnlinePlayers {
 public:
  // A frame to one session: reply number and body.
  using Send = std::function<void(int number, const platform::ByteArray& body)>;
  struct Player {
    std::string guid;
    std::string name;
    int modelId = 0;
    Send send;
    // The connection the player joined on; only it may take the entry away.
    const void* session = nullptr;
  };

  // The player is online from now; a later login of the same role takes over its entry.
  void join(Player player);
  // The player's connection ended; nothing when the role has joined again on another.
  void leave(const std::string& guid, const void* session);
  // The online player of the GUID, or of the name; null for one not online.
  const Player* find(std::string_view guid) const;
  const Player* findByName(std::string_view name) const;
  // The frame to the player; false, sending nothing, when it is not online.
  bool sendTo(std::string_view guid, int number, const platform::ByteArray& body) const;
  // The frame to every online player.
  void sendToAll(int number, const platform::ByteArray& body) const;
  std::size_t size() const { return m_players.size(); }
  // The GUIDs of every online player, in GUID order.
  std::vector<std::string> guids() const;

 private:
  std::map<std::string, Player, std::less<>> m_players;
};

}  // namespace devserver
