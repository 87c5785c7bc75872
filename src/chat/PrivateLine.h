#pragma once

#include <cstdint>
#include <string>

namespace chat {

// One private chat line as private chat shows it and the unread store keeps it.
struct PrivateLine {
  std::string id;  // the partner's GUID
  std::string playerId;
  std::string showName;  // the name in the line's title
  std::string name;      // the name as received
  std::uint32_t color = 0;
  std::uint32_t msgColor = 0xFFFFFF;
  std::string message;
  std::string eipIds;
  std::string eipIndexs;
  std::uint32_t diffTime = 0;   // seconds since the line
  std::uint32_t timeStamp = 0;  // server time of the line, in seconds
};

}  // namespace chat
