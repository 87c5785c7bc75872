/*
 * Reads the mail list reply into records, sorts them and swaps them in, then serves lookups and
 * local edits on that list. Edits change the list first and send the event afterwards, so
 * listeners find the new state. A list reply sends no event from here.
 */
#include "chat/MailData.h"

#include <algorithm>
#include <cstdint>

#include "core/GameEvent.h"
#include "platform/core/ByteArray.h"

namespace chat {

namespace {

constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kTitleBytes = 64;
// Parts of a record that are not kept: the date and the time of day; the content and six ints.
constexpr std::size_t kDateAndTimeBytes = 4 + 4;
constexpr std::size_t kContentAndTailBytes = 256 + 6 * 4;

// A zero-filled text field of the given width.
std::string readText(platform::ByteArray& buffer, std::size_t width) {
  // The full width is consumed however short the text is, so the next field starts in its place.
  // Four bytes "ab" and two zeros give "ab"; a field without a zero is kept whole.
  const std::vector<std::uint8_t> bytes = buffer.readBytes(width);
  std::string text(bytes.begin(), bytes.end());
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

void skip(platform::ByteArray& buffer, std::size_t count) { buffer.readBytes(count); }

}  // namespace

void MailData::updateMailList(platform::ByteArray& buffer) {
  // Both GUIDs are read only to move past them to the count.
  readGuid(buffer);
  readGuid(buffer);
  // A count of zero or less gives an empty list, which still replaces the old one.
  const std::int32_t count = buffer.readInt();
  std::vector<MailInfoPtr> mails;
  for (std::int32_t i = 0; i < count; ++i) {
    auto mail = std::make_shared<MailInfo>();
    mail->index = buffer.readInt();
    mail->setType(buffer.readInt());
    mail->state = buffer.readInt();
    mail->sour = readGuid(buffer);
    mail->setSourName(readText(buffer, kNameBytes));
    skip(buffer, kDateAndTimeBytes);
    mail->title = readText(buffer, kTitleBytes);
    skip(buffer, kContentAndTailBytes);
    mails.push_back(std::move(mail));
  }
  // As state/index pairs, 1/9, 0/3, 0/7 become 0/7, 0/3, 1/9; full ties keep the order of the
  // reply.
  std::stable_sort(mails.begin(), mails.end(), [](const MailInfoPtr& a, const MailInfoPtr& b) {
    if (a->state != b->state) return a->state < b->state;
    return a->index > b->index;
  });
  m_mailList = std::move(mails);
}

MailInfoPtr MailData::getMailById(int index) const {
  const auto found =
      std::find_if(m_mailList.begin(), m_mailList.end(),
                   [index](const MailInfoPtr& mail) { return mail->index == index; });
  return found == m_mailList.end() ? nullptr : *found;
}

void MailData::readMail(const MailInfo& info) {
  // Looked up by index, so info may come from an earlier list. The mail keeps its place, as
  // nothing is sorted again here.
  const MailInfoPtr mail = getMailById(info.index);
  if (!mail) return;
  mail->state = STATE_HAD_READED;
  statusChanged();
}

MailInfoPtr MailData::deleteMail(const MailInfoPtr& info) {
  // Compares pointers: a record from an earlier reply is not found, even with the same index.
  const auto found = std::find(m_mailList.begin(), m_mailList.end(), info);
  if (found == m_mailList.end()) return nullptr;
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
