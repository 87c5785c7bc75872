#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace chat {

// The table of module 7: chat lines out and in, and the look-up behind item and pet links.
class Mod_Chat {
 public:
  static constexpr const char* NAME = "Mod_Chat";
  static constexpr int MODULE = 7;

  // --- Channels
  static constexpr int ACTIVITY = 0;
  static constexpr int WORLD = 1;
  static constexpr int FACTION = 2;
  static constexpr int PRIVATE = 3;
  static constexpr int NOTICE = 4;
  static constexpr int SYSTEM = 5;
  static constexpr int NEAR = 6;
  static constexpr int SPEAKER = 7;
  static constexpr int MESSAGE = 8;
  static constexpr int NOTIFY = 9;
  static constexpr int CHAT_LIMIT = 10;
  // The type of a tip line the client makes itself.
  static constexpr int SYSTEM_INFO = 100;

  // --- Widths in bytes of a sent line's fixed texts
  static constexpr int MAX_CHAT_WORD_SIZE = 128;
  static constexpr int MAX_CHARACTER_NAME_SIZE = 32;
  static constexpr int MAX_CHAT_FACE_SIZE = 10;

  // --- Declared by the server; the client acts on none
  static constexpr int FACTION_WAR = 3;
  static constexpr int SUCCESS = 4;
  static constexpr int NORIGHT = 5;
  static constexpr int ISTESTER = 6;
  static constexpr int DISABLED = 7;
  static constexpr int EXIT_IN_LIST = 8;
  static constexpr int INVALID = -1;

  // One line: channel, 128-byte text, GUID, 32-byte name, -1, -1, face flag, two 10-byte face
  // lists (213 bytes). No reply.
  static inline const core::ActionRecord SEND_CHAT{
      .protocol_req = 800,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::IntUtil, core::DataUtils::MultiByteUtil,
                  core::DataUtils::GuidUtil, core::DataUtils::MultiByteUtil,
                  core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::ByteUtil,
                  core::DataUtils::MultiByteUtil, core::DataUtils::MultiByteUtil}};

  // Every chat line of every channel (push, raw, ChatData::receiveMessage).
  static inline const core::ActionRecord RECEIVE_CHAT{
      .protocol_res = 801, .ignore = true, .module = MODULE, .action = 1};

  // A linked item or pet (request: owner GUID, item or pet GUID, flag 0 item / 1 pet; reply
  // raw, ChatData::updateLinkInfo).
  static inline const core::ActionRecord GET_LINK_INFO{
      .protocol_req = 145,
      .protocol_res = 146,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace chat
