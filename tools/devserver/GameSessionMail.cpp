// The mail boxes of module 20: the list of the connection's own box, marking read, deleting
// one or all, and sending into another role's box, with the new-mail push to the receiver.
#include <ctime>
#include <map>
#include <string>

#include "chat/mail/MailData.h"
#include "chat/mail/Mod_Mail.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/MailStore.h"
#include "devserver/OnlinePlayers.h"

namespace devserver {

namespace {

using chat::MailData;
using chat::Mod_Mail;
using core::DataUtils;
using core::OperatorResult;

// Writes exactly width bytes whatever the length of the text, because the frames have fixed-width
// text fields and no length prefix. It reads width bytes from the converted array, so the
// conversion has to deliver at least that many.
void writeText(platform::ByteArray& body, const std::string& text, std::size_t width) {
  body.writeBytes(DataUtils::transStrToByteArray(text, width).data(), width);
}

// The local date and time of day of the server time as the mail records carry them.
std::pair<std::int32_t, std::int32_t> stamp(std::int64_t seconds) {
  const auto now = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&now, &local);
  return {(local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday,
          local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec};
}

}  // namespace

// Keys each handler by its request number. Only the send request passes a list of block widths,
// since it carries the name, title and content texts; the other three leave the list empty.
std::map<int, GameSession::Handler> GameSession::mailHandlers() {
  const std::vector<std::size_t> sendBlocks{DataUtils::SIZE32, DataUtils::SIZE32,
                                            MailData::MAX_MAIL_TITLE, MailData::MAX_MAIL_CONTEX};
  return {{Mod_Mail::OPEN_MAIL.protocol_req, {&Mod_Mail::OPEN_MAIL, {}, &GameSession::onOpenMail}},
          {Mod_Mail::READ_MAIL.protocol_req, {&Mod_Mail::READ_MAIL, {}, &GameSession::onReadMail}},
          {Mod_Mail::DELETE_MAIL.protocol_req,
           {&Mod_Mail::DELETE_MAIL, {}, &GameSession::onDeleteMail}},
          {Mod_Mail::SEED_MAIL.protocol_req,
           {&Mod_Mail::SEED_MAIL, sendBlocks, &GameSession::onSendMail}}};
}

// Tells whether the GUID a request names is the role of this connection. The test for an empty
// role comes first, since an empty GUID would otherwise match a connection that has no role yet. A
// refusal is only logged; the caller returns without a reply.
bool GameSession::ownMailRequest(const core::ActionRecord& record, const std::string& guid) {
  if (!m_role.empty() && guid == m_role) return true;
  log("refused mail request " + std::to_string(record.protocol_req) + " naming \"" + guid +
      "\", not the connection's role");
  return false;
}

void GameSession::onOpenMail(const core::ValueList& values) {
  if (!ownMailRequest(Mod_Mail::OPEN_MAIL, values.at(0).asText())) return;
  sendMailList();
}

// Answers with the whole box: two identity fields, the count, then one fixed-size record for each
// mail. The box is always that of m_role, never one taken from a request.
void GameSession::sendMailList() {
  const std::vector<MailStore::Mail> mails = m_accounts.mails().box(m_role);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  writeText(body, m_role, DataUtils::SIZE20);
  writeText(body, m_role, DataUtils::SIZE20);
  // The count and the loop use the same local list, so the number announced matches the records
  // that follow.
  body.writeInt(static_cast<std::int32_t>(mails.size()));
  for (const MailStore::Mail& mail : mails) {
    body.writeInt(mail.index);
    body.writeInt(mail.type);
    body.writeInt(mail.state);
    writeText(body, mail.sender, DataUtils::SIZE20);
    writeText(body, mail.senderName, DataUtils::SIZE32);
    body.writeInt(mail.date);
    body.writeInt(mail.time);
    writeText(body, mail.title, MailData::MAX_MAIL_TITLE);
    writeText(body, mail.content, MailData::MAX_MAIL_CONTEX);
    // Six zero integers close each record. They are part of its fixed size; without them every
    // following record would be read from the wrong offset.
    for (int unused = 0; unused < 6; ++unused) body.writeInt(0);
  }
  log("answered the mail list (" + std::to_string(mails.size()) + " mails)");
  sendFrame(Mod_Mail::OPEN_MAIL.protocol_res, body);
}

// Looks the mail up by sender and index together within the connection's own box. No frame goes
// back, whether or not a mail was found; the outcome shows only in the log.
void GameSession::onReadMail(const core::ValueList& values) {
  if (m_role.empty()) return;
  const std::string sender = values.at(0).asText();
  const int index = static_cast<int>(values.at(1).asInt());
  const bool found = m_accounts.mails().markRead(m_role, sender, index);
  log(std::string(found ? "marked read" : "found no") + " mail " + std::to_string(index));
}

void GameSession::onDeleteMail(const core::ValueList& values) {
  if (m_role.empty()) return;
  const std::string sender = values.at(0).asText();
  const int index = static_cast<int>(values.at(1).asInt());
  // Only the pair of invalid GUID and index -1 means the whole box. If just one of the two
  // matches, the request is treated as a single deletion: the invalid GUID with index 3 looks for
  // mail 3 of that sender.
  if (sender == DataUtils::GUID_INVALID && index == -1) {
    m_accounts.mails().removeAll(m_role);
    log("deleted every mail");
    return;
  }
  const bool found = m_accounts.mails().remove(m_role, sender, index);
  log(std::string(found ? "deleted" : "found no") + " mail " + std::to_string(index));
}

// Checks the sender, finds the receiver, stores the mail and then pushes the notice. The sender's
// GUID and name in the stored mail come from the session, so the request cannot set them to
// another role's.
void GameSession::onSendMail(const core::ValueList& values) {
  if (!ownMailRequest(Mod_Mail::SEED_MAIL, values.at(0).asText())) return;
  // A name typed into the write window comes without a GUID: the role of that name receives.
  const std::string guid = values.at(1).asText();
  const std::string name = values.at(3).asText();
  const auto role =
      guid == DataUtils::GUID_INVALID ? m_accounts.findByName(name) : m_accounts.findByGuid(guid);
  // Without a receiver nothing is stored, and unlike the refusals of ownMailRequest this one is
  // also reported to the sender.
  if (!role) {
    sendResult(OperatorResult::RELATION_CANNOT_FIND_TARGET, 0);
    log("refused mail request " + std::to_string(Mod_Mail::SEED_MAIL.protocol_req) + " to \"" +
        guid + "\" named \"" + name + "\", no such role");
    return;
  }
  // Taken from the role found and not from the request, whose GUID is the invalid one when the
  // receiver was given by name.
  const std::string receiver = role->guid;
  // Both numbers come from one reading of the server time, so the date and the time of day cannot
  // fall on different sides of midnight.
  const auto [date, time] = stamp(serverSeconds());
  MailStore::Mail mail;
  mail.type = MailData::MAIL_TYPE_PLAYER;
  mail.state = MailData::STATE_NOT_READ;
  mail.sender = m_role;
  mail.senderName = roleName();
  mail.date = date;
  mail.time = time;
  mail.title = values.at(4).asText();
  mail.content = values.at(5).asText();
  // The store returns the mail's index; none is set here. The mail is moved in, so its fields must
  // not be used after this call.
  const int index = m_accounts.mails().add(receiver, std::move(mail));
  log("stored mail " + std::to_string(index) + " for " + receiver);
  platform::ByteArray push;
  push.setEndian(platform::Endian::Little);
  writeText(push, receiver, DataUtils::SIZE20);
  // The notice holds the receiver's GUID and nothing of the mail itself. It follows the storing,
  // so a list requested in response already has the new mail, and a failed push leaves the mail in
  // the box.
  if (m_online.sendTo(receiver, Mod_Mail::HAS_NEW_MAIL.protocol_res, push)) {
    log("pushed new mail to " + receiver);
  }
}

}  // namespace devserver
