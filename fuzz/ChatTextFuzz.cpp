#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "chat/ChatDataChange.h"
#include "chat/ChatFormat.h"
#include "chat/Mod_Chat.h"
#include "core/RunContext.h"

namespace {

std::size_t count(std::string_view text, std::string_view part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++found;
  }
  return found;
}

}  // namespace

// Chat text through the formatters: a player's world line, the tag conversion of both
// formatters and the notice's documents. A player's line links only its label, its sender and
// its items, pets and reports, each link closed; the documents always parse back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 4096;
  if (size > kMaxInput) return 0;
  core::RunContext run;
  // Texts travel up to their first zero byte.
  std::string text(reinterpret_cast<const char*>(bytes), size);
  text.resize(text.find('\0') == std::string::npos ? size : text.find('\0'));

  chat::ChatRecord line;
  line.msgType = chat::Mod_Chat::WORLD;
  line.playId = "00000000000000b2";
  line.playName = "n";
  line.sex = "Nan";
  line.msgTxt = text;
  const std::string html = chat::ChatFormat::format(line).msgTxt;
  if (count(html, "<a ") != count(html, "</a>") || count(html, "'event:Player_") != 1) {
    __builtin_trap();
  }
  chat::ChatFormat::formatMsg(text, true);
  chat::ChatDataChange::formatMsg(text);

  chat::PrivateLine notice;
  notice.message = text;
  notice.eipIds = text.substr(0, text.size() / 2);
  notice.eipIndexs = text.substr(text.size() / 2);
  const chat::NoticeChatText shown = chat::ChatDataChange::changeData(notice);
  pugi::xml_document doc;
  if (!doc.load_string(shown.xmlInfo.c_str()) ||
      shown.msg != doc.child("rtf").child("text").text().get()) {
    __builtin_trap();
  }
  return 0;
}
