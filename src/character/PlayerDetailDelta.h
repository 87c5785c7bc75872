#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/protocols/Value.h"
#include "platform/core/declarations.h"

namespace character {

struct PlayerRoleInfo;

// The player detail delta, one wire format for every player: the player's GUID (20 bytes),
// two mask words (uint32; bit i of the first flags attribute i, bit i of the second attribute
// 32 + i), then each flagged attribute in index order in the form of its index.
class PlayerDetailDelta {
 public:
  enum class Form {
    None,  // no bytes
    Int8,
    Uint8,
    Int32,
    Uint32,
    Float32,
    Fixed,   // int32 scaled by PlayerRoleInfo::Modify_Rate; read as the real value
    Text32,  // 32 bytes of UTF-8, zero-filled
    Guid,    // 20 bytes of text
    Award,   // three times (int32 reputation level, int8 received flag)
  };
  struct Attr {
    int index;
    core::Value value;
  };

  static Form formOf(int index);
  // Whether the attribute fills a field of the attribute record as it arrives (the own
  // player's reading; the avatar's speed, the VIP values and the beads are not such fields),
  // and that field's value as a protocol value.
  static bool readsIntoRecord(int index);
  static core::Value recordValue(const PlayerRoleInfo& info, int index);
  static void setRecordValue(PlayerRoleInfo& info, int index, const core::Value& value);
  // The masks and the flagged attributes from the buffer's position, none of them for a
  // form without bytes. Throws platform::EndOfDataError when the body ends early.
  static std::vector<Attr> readAttrs(platform::ByteArray& body);
  // A whole delta; Fixed values are given as their real value.
  static void write(platform::ByteArray& body, const std::string& guid,
                    const std::vector<Attr>& attrs);
};

}  // namespace character
