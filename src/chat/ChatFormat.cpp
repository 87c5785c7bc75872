/*
 * Turns chat lines into HTML by assembling pieces from ChatMarkup, and looks players up in a mute
 * list. A public line goes through format, which settles the channel label first, then the text,
 * then the prefix, and writes the result back into the record. Private lines take friendChat,
 * which returns title and text separately. The mute list sits in the current RunContext, so adding
 * and looking up reach the same data without a ChatFormat object.
 */
#include "chat/ChatFormat.h"

#include <algorithm>
#include <vector>

#include "chat/ChatLang.h"
#include "chat/ChatMarkup.h"
#include "chat/Mod_Chat.h"
#include "chat/TextLinkType.h"
#include "core/RunContext.h"
#include "core/protocols/DataUtils.h"
#include "platform/text/HtmlEscape.h"

namespace chat {

namespace {

// Equal to ChatExt::ALL, which ChatView::receiveMessage gives to notices, so the two values must
// change together.
constexpr int kAnnouncement = 99;
constexpr int kTitleSize = 22;
constexpr int kTextSize = 20;
constexpr const char* kWhite = "#ffffff";
constexpr const char* kFactionColour = "#80c269";
constexpr const char* kSenderColour = "#ffcc99";
constexpr const char* kAnnouncementLabel = "<font color='#FFFF00'>[通告]</font>";

// The players muted for this run.
struct ShieldList {
  std::vector<std::string> ids;
};

ShieldList& shieldList() { return core::RunContext::current().get<ShieldList>(); }

std::string sexMark(const std::string& sex) {
  if (sex == "Nan") return "*59";
  if (sex == "Nv") return "*58";
  return "";
}

}  // namespace

ChatRecord& ChatFormat::format(ChatRecord& line) {
  if (line.msgType == Mod_Chat::WORLD) {
    line.chatType = "[" + ChatLang::World() + "]";
    line.typeColor = kWhite;
  } else if (line.msgType == Mod_Chat::FACTION) {
    line.chatType = "[" + ChatLang::Faction() + "]";
    line.typeColor = kFactionColour;
  } else {
    line.chatType = "";
    line.typeColor = kWhite;
    line.playName = "";
    line.showName = "";
  }
  const ChatMarkup markup('\'');
  const bool announcement = line.msgType == kAnnouncement;
  const bool hasSender = !announcement && line.playId != core::DataUtils::GUID_INVALID;
  // Escaping has to come before convertTags below: the other way round it would also escape the
  // links made from the tags.
  const std::string text = hasSender ? platform::escapeHtml(line.msgTxt) : line.msgTxt;
  const std::string label =
      markup.link(std::to_string(line.msgType), markup.span(line.typeColor, line.chatType));
  std::string prefix;
  if (announcement) {
    prefix = kAnnouncementLabel;
  } else if (!hasSender) {
    prefix = label;
  } else {
    const std::string sender =
        markup.link(std::string(TextLinkType::Player) + "_" + line.playId + "_" + line.playName,
                    ChatMarkup::underline(platform::escapeHtml(line.playName)));
    prefix = label + sexMark(line.sex) + markup.span(kSenderColour, sender) + "：";
  }
  line.msgTxt = prefix + markup.convertTags(text, !hasSender);
  return line;
}

std::string ChatFormat::formatMsg(std::string_view text, bool players) {
  return ChatMarkup('\'').convertTags(text, players);
}

FriendChatText ChatFormat::friendChat(PrivateLine& line) {
  // The message is overwritten, so pass each line once; a second pass would turn "&amp;" into
  // "&amp;amp;".
  line.message = ChatMarkup::privateMessage(line.message, false);
  const std::string time = ChatMarkup::privateTime(line.diffTime, line.timeStamp);
  const ChatMarkup markup('\'');
  return {markup.font(line.color, kTitleSize, platform::escapeHtml(line.showName) + " ") +
              markup.font(line.color, kTitleSize, time),
          markup.font(line.msgColor, kTextSize, line.message)};
}

void ChatFormat::addShieldPlayerId(const std::string& playerId) {
  std::vector<std::string>& ids = shieldList().ids;
  // The search keeps ids unique, so muting a player twice leaves one entry.
  if (std::find(ids.begin(), ids.end(), playerId) == ids.end()) ids.push_back(playerId);
}

bool ChatFormat::isShield(const std::string& playerId) {
  const std::vector<std::string>& ids = shieldList().ids;
  return std::find(ids.begin(), ids.end(), playerId) != ids.end();
}

}  // namespace chat
