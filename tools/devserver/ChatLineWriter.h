#pragma once

#include <string>

#include "core/protocols/DataUtils.h"
#include "platform/core/ByteArray.h"

namespace devserver {

// A chat line as the chat push (801) carries it: channel, text length and text, model id,
// sender GUID, 32-byte name, extra, param, family GUID, face flag and, when it is set, the two
// 10-byte face lists. Little-endian.
class ChatLineWriter {
 public:
  // The most text bytes a line carries: the width of a sent line's text.
  static constexpr std::size_t MAX_TEXT = 128;
  static constexpr std::size_t FACE_LIST = 10;

  struct Line {
    int channel = 0;
    std::string text;
    int modelId = 0;
    std::string guid = core::DataUtils::GUID_INVALID;
    std::string name;
    int extra = 0;
    int param = 0;
    std::string familyGuid = core::DataUtils::GUID_INVALID;
    bool faces = false;
    std::string faceIds;
    std::string facePositions;
  };

  // The push body; a text over MAX_TEXT bytes is cut at its last whole character within them.
  static platform::ByteArray body(const Line& line);
};

}  // namespace devserver
