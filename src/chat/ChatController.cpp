/*
 * Packs one chat line into the argument list of the SEND_CHAT call, and supplies the accessor
 * through which the controller registry creates this controller.
 */
#include "chat/ChatController.h"

#include "chat/Mod_Chat.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/protocols/DataUtils.h"

namespace chat {

core::CallResult ChatController::sendLine(int channel, std::string_view text,
                                          const std::string& guid, std::string_view name) {
  using core::DataUtils;
  using core::Value;
  // Faces travel inside the text as "*" codes, so the face lists are always empty.
  const std::string noFaces = DataUtils::transStrToByteArray("", Mod_Chat::MAX_CHAT_FACE_SIZE);
  // The values are positional, so their order must stay; channel, text, GUID and name vary, while
  // the two -1, the 0 and the face lists are the same for every line.
  return _data->call(
      Mod_Chat::SEND_CHAT, {},
      {Value(channel), Value(DataUtils::transStrToByteArray(text, Mod_Chat::MAX_CHAT_WORD_SIZE)),
       Value(guid), Value(DataUtils::transStrToByteArray(name, Mod_Chat::MAX_CHARACTER_NAME_SIZE)),
       Value(-1), Value(-1), Value(0), Value(noFaces), Value(noFaces)});
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::ChatController> Controller::chatCtrl() {
  return createObject<chat::ChatController>();
}

}  // namespace core
