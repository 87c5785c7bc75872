// Chat of module 7: lines relayed between the players online (family lines to the family's
// members online), and the item and pet records behind the links that players put into their
// lines.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "chat/Mod_Chat.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/ChatLineWriter.h"
#include "devserver/FamilyStore.h"
#include "devserver/FriendStore.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "devserver/OnlinePlayers.h"

namespace devserver {

namespace {

using chat::Mod_Chat;
using core::DataUtils;
using core::OperatorResult;

// The kinds of link that onLinkInfo answers; the kind is also echoed as the first field of the
// reply.
constexpr int kItemLink = 0;
constexpr int kPetLink = 1;
// The param of a private line echoed back to its sender.
constexpr int kEchoed = 1;

}  // namespace

std::map<int, GameSession::Handler> GameSession::chatHandlers() {
  return {
      {Mod_Chat::SEND_CHAT.protocol_req,
       {&Mod_Chat::SEND_CHAT,
        {Mod_Chat::MAX_CHAT_WORD_SIZE, Mod_Chat::MAX_CHARACTER_NAME_SIZE,
         Mod_Chat::MAX_CHAT_FACE_SIZE, Mod_Chat::MAX_CHAT_FACE_SIZE},
        &GameSession::onSendChat}},
      {Mod_Chat::GET_LINK_INFO.protocol_req,
       {&Mod_Chat::GET_LINK_INFO, {}, &GameSession::onLinkInfo}},
  };
}

// Builds one line from the request and the sender's online entry, then routes it by channel. Name,
// GUID and model come from that entry and not from the request, so a client can't speak under
// another name.
void GameSession::onSendChat(const core::ValueList& values) {
  const OnlinePlayers::Player* me = m_role.empty() ? nullptr : m_online.find(m_role);
  if (me == nullptr) return log("refused " + describe(Mod_Chat::SEND_CHAT) + ": no role online");
  const int channel = static_cast<int>(values.at(0).asInt());
  const std::string named = values.at(2).asText();
  ChatLineWriter::Line line{.channel = channel,
                            .text = values.at(1).asText(),
                            .modelId = me->modelId,
                            .guid = me->guid,
                            .name = me->name,
                            .faces = values.at(6).asInt() != 0,
                            .faceIds = values.at(7).asText(),
                            .facePositions = values.at(8).asText()};
  const std::string what = describe(Mod_Chat::SEND_CHAT) + " channel " + std::to_string(channel);
  // These channels have no partner, so the field that names one in a private line must hold the
  // sender's own GUID here.
  if (channel == Mod_Chat::WORLD || channel == Mod_Chat::FACTION) {
    if (named != me->guid) return log("refused " + what + " from " + me->guid + " naming " + named);
    if (channel == Mod_Chat::WORLD) {
      m_online.sendToAll(Mod_Chat::RECEIVE_CHAT.protocol_res, ChatLineWriter::body(line));
      return log("relayed " + what + " from " + me->guid);
    }
    const auto member = m_accounts.families().memberOf(me->guid);
    if (!member) return log("refused " + what + " from " + me->guid + ": in no family");
    // Has to be set before the body is built, since the body is written once and then sent
    // unchanged to each member.
    line.familyGuid = member->family;
    const platform::ByteArray body = ChatLineWriter::body(line);
    int heard = 0;
    for (const FamilyStore::Member& other : m_accounts.families().members(member->family)) {
      // sendTo reports whether the line went out, so heard counts the members reached and not the
      // size of the family.
      if (m_online.sendTo(other.role, Mod_Chat::RECEIVE_CHAT.protocol_res, body)) ++heard;
    }
    return log("relayed " + what + " from " + me->guid + " to " + std::to_string(heard) +
               " of family " + member->family);
  }
  // Channels other than world, family and private are refused here; that includes the announced
  // ones, which a player can't write to.
  if (channel != Mod_Chat::PRIVATE) return log("refused " + what + " from " + me->guid);
  const OnlinePlayers::Player* partner = m_online.find(named);
  // A line to oneself is refused without a result frame, and before the contact list is touched.
  if (named == me->guid) {
    return log("refused " + what + " from " + me->guid + " to " + named + ": the sender itself");
  }
  if (partner == nullptr) {
    // The sender hears why: the same result as a look-up of a player gone offline.
    sendResult(OperatorResult::ASKDETAIL_DEST_OFFLINE, 0);
    return log("refused " + what + " from " + me->guid + " to " + named + ": not online");
  }
  // Stored before either hears of the line, so that a list asked for on it holds the other.
  m_accounts.friends().makeRecentContacts(me->guid, partner->guid);
  partner->send(Mod_Chat::RECEIVE_CHAT.protocol_res, ChatLineWriter::body(line));
  // The partner's copy carried the sender's GUID and name. For the echo both are replaced by the
  // partner's, so the sender's client can tell whose conversation the line belongs to; text and
  // model stay the sender's. Changing them before the send above would show the partner its own
  // name.
  line.guid = partner->guid;
  line.name = partner->name;
  line.param = kEchoed;
  sendFrame(Mod_Chat::RECEIVE_CHAT.protocol_res, ChatLineWriter::body(line));
  log("relayed " + what + " from " + me->guid + " to " + partner->guid);
}

bool GameSession::announcedChannel(int channel) {
  return channel == Mod_Chat::NOTICE || channel == Mod_Chat::SYSTEM ||
         channel == Mod_Chat::MESSAGE || channel == Mod_Chat::NOTIFY;
}

// Sends a server line to the players online, and returns false without sending if the channel is
// not an announced one or the text is too long.
bool GameSession::announce(OnlinePlayers& online, int channel, const std::string& text) {
  // size() counts bytes, not characters: a Chinese character in UTF-8 takes three of them.
  if (!announcedChannel(channel) || text.size() > ChatLineWriter::MAX_TEXT) return false;
  ChatLineWriter::Line line;
  line.channel = channel;
  line.text = text;
  online.sendToAll(Mod_Chat::RECEIVE_CHAT.protocol_res, ChatLineWriter::body(line));
  return true;
}

// Greets just the role of this session, one line per announced channel, through sendFrame;
// announce is the way to reach everybody. Nothing is sent when the setting in the accounts is off.
void GameSession::sendEntryAnnouncements() {
  if (!m_accounts.entryAnnouncements()) return;
  static const std::map<int, std::string> lines{
      {Mod_Chat::NOTICE, "开发服务器公告"},
      {Mod_Chat::SYSTEM, "开发服务器系统消息"},
      {Mod_Chat::MESSAGE, "开发服务器角落消息"},
      {Mod_Chat::NOTIFY, "开发服务器通知"},
  };
  // The map is sorted by key, so the lines go out in the order of their channel numbers, not in
  // the order written above.
  for (const auto& [channel, text] : lines) {
    ChatLineWriter::Line line;
    line.channel = channel;
    line.text = text;
    sendFrame(Mod_Chat::RECEIVE_CHAT.protocol_res, ChatLineWriter::body(line));
  }
  log("announced " + std::to_string(lines.size()) + " lines at the entry of " + m_role);
}

// Answers with the record behind a link, looked up under the owner named in the request, who need
// not be the one asking or be online. The reply is built step by step but sent at the very end, so
// a refusal on the way sends no half-written frame.
void GameSession::onLinkInfo(const core::ValueList& values) {
  const std::string owner = values.at(0).asText();
  const std::string guid = values.at(1).asText();
  const int kind = static_cast<int>(values.at(2).asInt());
  const std::string what =
      describe(Mod_Chat::GET_LINK_INFO) + " kind " + std::to_string(kind) + " " + guid;
  if (m_role.empty()) return log("refused " + what + ": no role");
  // Only a stored role's records are looked at: reading the pets of a GUID gives it its
  // starting pets.
  if (!m_accounts.findByGuid(owner)) return log("refused " + what + ": no role " + owner);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(kind);
  if (kind == kItemLink) {
    const auto item = m_accounts.items().find(owner, guid);
    if (!item) return log("refused " + what + ": no such item of " + owner);
    // An item reply has its table id ahead of the record; a pet reply has the record straight
    // after the kind.
    body.writeInt(item->tableId);
    writeItemRecord(body, *item);
  } else if (kind == kPetLink) {
    const std::vector<PetRow> pets = m_accounts.pets(owner);
    // The search runs over the local list, which has to outlive the iterator that is used below.
    const auto pet = std::find_if(pets.begin(), pets.end(),
                                  [&guid](const PetRow& row) { return row.guid == guid; });
    if (pet == pets.end()) return log("refused " + what + ": no such pet of " + owner);
    writePet(body, *pet, m_accounts.petGrowth().grow(pet->guid),
             m_accounts.petStones().holes(pet->guid), m_accounts.homes().petExp(pet->guid));
  } else {
    return log("refused " + what + ": not an item or a pet");
  }
  log("answered " + what + " of " + owner);
  sendFrame(Mod_Chat::GET_LINK_INFO.protocol_res, body);
}

}  // namespace devserver
