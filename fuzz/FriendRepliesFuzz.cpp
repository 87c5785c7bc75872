#include <array>
#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "chat/friend/FriendData.h"

// The friend model's raw readers, one row each, picked by the first byte: the relation list
// 322, the online state 324, the recommendations 325, the one-entry update 326, the look-up
// 331 and the farm and tree marks 333.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 6> kReaders{
      [](core::Data& data, platform::ByteArray& body) { data.friend_()->getFriendList(body); },
      [](core::Data& data, platform::ByteArray& body) { data.friend_()->updateOnLine(body); },
      [](core::Data& data, platform::ByteArray& body) { data.friend_()->recommandFriend(body); },
      [](core::Data& data, platform::ByteArray& body) { data.friend_()->updateFriend(body); },
      [](core::Data& data, platform::ByteArray& body) { data.friend_()->lookUpBack(body); },
      [](core::Data& data, platform::ByteArray& body) {
        data.friend_()->updateFriendCanFarmTree(body);
      },
  };
  return readReply(kReaders, bytes, size);
}
