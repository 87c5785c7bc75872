#pragma once

#include <string>

namespace chat {

// One received chat line as push 801 carries it, plus the keys the panel adds when it shows the
// line. ChatData keeps one such record and refills it with every line; listeners read it at
// once and copy what they keep.
struct ChatRecord {
  // --- Read from the push
  int messageType = 0;  // the channel
  std::string message;
  std::string sex;   // "Nan" or "Nv", from the sender's model
  std::string icon;  // the sender's head picture address
  std::string uid;   // the sender's GUID
  bool isSelf = false;
  std::string name;
  int extraId = 0;
  int paramId = 0;  // private lines: 1 is the own line echoed back
  std::string familyguid;
  std::string eipIds;     // comma-separated face ids, "" without faces
  std::string eipIndexs;  // their character positions

  // --- Added by the panel, and by the formatter
  std::string msgTxt;
  int msgType = 0;
  std::string playId;
  std::string playName;
  std::string showName;
  std::string chatType;   // the channel label
  std::string typeColor;  // its colour, "#rrggbb"
};

}  // namespace chat
