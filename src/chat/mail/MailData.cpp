/*
 * Parses the server's mail list into records and holds them in the order the box shows. A list
 * reply is decoded into a local vector, capped, sorted and then swapped in whole. Marking as read
 * and deleting act on the stored records and dispatch a status event, whereas taking a new list
 * dispatches none here.
 */
#include "chat/mail/MailData.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/ListCap.h"
#include "core/protocols/DataUtils.h"
#include "platform/core/ByteArray.h"

namespace chat {

namespace {

constexpr std::size_t kNameBytes = core::DataUtils::SIZE32;
// The six ints that end a record, not kept.
constexpr std::size_t kTailBytes = 6 * 4;

// A zero-filled text field of the given width.
std::string readText(platform::ByteArray& buffer, std::size_t width) {
  // The full width is read whatever the text's length, so that the next field starts at the right
  // byte. A text that fills its field has no zero and is kept whole.
  const std::vector<std::uint8_t> bytes = buffer.readBytes(width);
  std::string text(bytes.begin(), bytes.end());
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

// One mail record.
MailInfoPtr readRecord(platform::ByteArray& buffer) {
  // The reads follow the wire order and must add up to RECORD_SIZE, which the count check relies
  // on. The five ints, title, content and tail take 20 + 64 + 256 + 24 = 364 of the 416 bytes; the
  // GUID and the name take the rest.
  auto mail = std::make_shared<MailInfo>();
  mail->index = buffer.readInt();
  mail->setType(buffer.readInt());
  mail->state = buffer.readInt();
  mail->sour = core::SubData::readGuid(buffer);
  mail->setSourName(readText(buffer, kNameBytes));
  mail->setDate(buffer.readInt());
  mail->setTime(buffer.readInt());
  mail->title = readText(buffer, MailData::MAX_MAIL_TITLE);
  mail->content = readText(buffer, MailData::MAX_MAIL_CONTEX);
  buffer.readBytes(kTailBytes);
  return mail;
}

}  // namespace

bool MailData::updateMailList(platform::ByteArray& buffer) {
  buffer.setPosition(0);
  readGuid(buffer);
  readGuid(buffer);
  const std::size_t count = readCount(buffer, RECORD_SIZE);
  const auto boxOrder = [](const MailInfoPtr& a, const MailInfoPtr& b) {
    // Mails given as (state, index) (1, 12), (0, 5), (0, 9) come out as (0, 9), (0, 5), (1, 12).
    if (a->state != b->state) return a->state < b->state;
    return a->index > b->index;
  };
  std::vector<MailInfoPtr> mails = core::ListCap::keepFirst(
      count, MAX_MAIL_NUM, "mail list", [&buffer] { return std::optional(readRecord(buffer)); },
      boxOrder);
  std::stable_sort(mails.begin(), mails.end(), boxOrder);
  // Reached only when every record has been read, which is why an exception above leaves the old
  // list in place.
  m_mailList = std::move(mails);
  return true;
}

bool MailData::updateNewMail(platform::ByteArray& buffer) {
  buffer.setPosition(0);
  readGuid(buffer);
  return true;
}

MailInfoPtr MailData::getMailById(int index) const {
  const auto found =
      std::find_if(m_mailList.begin(), m_mailList.end(),
                   [index](const MailInfoPtr& mail) { return mail->index == index; });
  return found == m_mailList.end() ? nullptr : *found;
}

void MailData::readMail(const MailInfo& info) {
  // Looked up by index, so info may be a copy or come from an earlier list; the stored record is
  // the one that changes. An unknown index changes nothing and sends no event.
  const MailInfoPtr mail = getMailById(info.index);
  if (!mail) return;
  mail->state = STATE_HAD_READED;
  statusChanged();
}

MailInfoPtr MailData::deleteMail(const MailInfoPtr& info) {
  // Compares pointers, not indexes: a record from a list that has since been replaced is not
  // found, even if its index is in the new one.
  const auto found = std::find(m_mailList.begin(), m_mailList.end(), info);
  if (found == m_mailList.end()) return nullptr;
  // Taken before the erase, which invalidates the iterator and would otherwise drop the list's
  // reference to the record.
  MailInfoPtr removed = *found;
  m_mailList.erase(found);
  statusChanged();
  return removed;
}

void MailData::deleteAll() {
  m_mailList.clear();
  statusChanged();
}

void MailData::statusChanged() {
  core::GameEvent event(core::GameEvent::Mail_Status_Change);
  dispatchEvent(event);
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::MailData> Data::mail() { return createObject<chat::MailData>(); }

}  // namespace core
