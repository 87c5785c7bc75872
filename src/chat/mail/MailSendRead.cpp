/*
 * Serves as both the read and the write window, switched by setMode(). That call empties the
 * fields, so showMail() or setReplayMail() must come after it. In read mode m_mail is what Reply
 * and Delete hand out; in write mode m_receiver, filled by a reply or by a tap in the friend
 * picker, travels with the field texts when Send is clicked. The friend rows live in a layer of
 * their own inside the picker, are rebuilt at each opening and are released by clear().
 */
#include "chat/mail/MailSendRead.h"

#include "chat/mail/FriendBox.h"
#include "chat/mail/MailData.h"
#include "chat/mail/MailViewLang.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/TimeFormat.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/DialogBox.h"
#include "ui/ScrollBar.h"

namespace chat {

namespace {

// The controls of each mode and whether they show in it (read, send).
struct ModeControl {
  const char* name;
  bool inRead;
  bool inSend;
};
constexpr ModeControl kControls[] = {{"_btnReply", true, false},
                                     {"_btnDelete", true, false},
                                     {"_btnSend", false, true},
                                     {"_btnClose", false, true},
                                     {"_btnSelectFriend", false, true}};
constexpr const char* kTextFields[] = {"_txtName", "_txtTitle", "_txtTime", "_txtContent"};

}  // namespace

MailSendRead::MailSendRead() { setSpriteInstance("Win", ASSET); }

MailSendRead::~MailSendRead() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr MailSendRead::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void MailSendRead::configBaseUI() {
  TitleWindow::configBaseUI();
  onButton("_btnReply", [this] {
    // Without a mail shown the click does nothing, so the callback never gets null.
    if (const MailCallback callback = m_onReply; callback && m_mail) callback(m_mail);
  });
  onButton("_btnDelete", [this] {
    if (const MailCallback callback = m_onDelete; callback && m_mail) callback(m_mail);
  });
  onButton("_btnSend", [this] { send(); });
  // Runs the same callback as the frame's close handler, so the owner handles both ways of closing
  // in one place.
  onButton("_btnClose", [this] {
    if (const Callback callback = m_onClose) callback();
  });
  onButton("_btnSelectFriend", [this] { toggleFriends(); });
  // The name cannot be typed in either mode. It changes together with m_receiver, which keeps the
  // name shown and the GUID sent in step.
  if (const auto name = field("_txtName")) name->setType(platform::TextFieldType::Dynamic);

  m_picker = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_SelectFriend"));
  if (m_picker) {
    m_picker->setVisible(false);
    m_friendLayer = std::make_shared<platform::Sprite>();
    m_picker->addChild(m_friendLayer);
    m_scrollBar = ui::ScrollBar::create();
    // The size is measured while the friend layer is still empty, so it is the picker's own and
    // not stretched by rows.
    m_scrollBar->setShowWidth(m_picker->width());
    m_scrollBar->setShowHeight(m_picker->height());
    m_scrollBar->setVisibleScrollbar(false);
  }
}

void MailSendRead::onButton(const char* name, std::function<void()> action) {
  // A control missing from the symbol is skipped, and the window works without it.
  const auto button = getChild(name);
  if (!button) return;
  m_listeners.listen(*button, platform::MouseEvent::CLICK,
                     [action = std::move(action)](platform::Event&) { action(); });
}

void MailSendRead::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback may release this layout.
  if (const Callback callback = m_onClose) callback();
}

platform::TextFieldPtr MailSendRead::field(const char* name) const {
  return std::dynamic_pointer_cast<platform::TextField>(getChild(name));
}

void MailSendRead::setField(const char* name, const std::string& text) const {
  if (const auto target = field(name)) target->setText(text);
}

std::string MailSendRead::fieldText(const char* name) const {
  const auto target = field(name);
  return target ? target->text() : std::string();
}

void MailSendRead::setEditable(const char* name, bool editable, int maxChars) const {
  const auto target = field(name);
  if (!target) return;
  target->setType(editable ? platform::TextFieldType::Input : platform::TextFieldType::Dynamic);
  // The limit belongs to the editable state; setting 0 otherwise keeps one from an earlier write
  // mode from lingering.
  target->setMaxChars(editable ? maxChars : 0);
}

void MailSendRead::setMode(int mode, std::int64_t now) {
  m_mode = mode;
  for (const char* name : kTextFields) setField(name, "");
  // Any mode other than MODE_SEND is laid out as read mode.
  const bool send = mode == MODE_SEND;
  setEditable("_txtTitle", send, MAX_TITLE_CHARS);
  setEditable("_txtContent", send, MAX_CONTENT_CHARS);
  setField("_TxtNameLabel", send ? MailViewLang::ToName() : MailViewLang::FromName());
  for (const ModeControl& control : kControls) {
    if (const auto child = getChild(control.name)) {
      child->setVisible(send ? control.inSend : control.inRead);
    }
  }
  if (const auto frame = std::dynamic_pointer_cast<ui::DialogBox>(getChild("_Win"))) {
    frame->setText(send ? MailViewLang::WriteTitle() : MailViewLang::ReadTitle());
  }
  // Must follow the loop that empties the text fields, "_txtTime" among them. In read mode the
  // time stays blank until showMail() fills it.
  if (send) setField("_txtTime", core::TimeFormat::mainTimerDate(now));
}

void MailSendRead::showMail(const MailInfoPtr& mail) {
  // Stored even when null: the old texts then stay on screen, but Reply and Delete no longer act.
  m_mail = mail;
  if (!mail) return;
  setField("_txtTitle", mail->title);
  setField("_txtName", mail->sourName());
  setField("_txtContent", mail->content);
  // Both parts are already formatted by MailInfo; a time of 90307, for instance, is padded to
  // 090307 and shown as 09:03:07.
  setField("_txtTime", mail->date() + " " + mail->time());
  const auto reply = std::dynamic_pointer_cast<platform::InteractiveObject>(getChild("_btnReply"));
  if (!reply) return;
  // System and executable mails have no player to answer. Any other type, including an unknown
  // one, can be replied to.
  const bool canReply =
      mail->type() != MailData::MAIL_TYPE_SYS && mail->type() != MailData::MAIL_TYPE_WAR;
  // Set on every mail and in both directions, since the same window may show a system mail and
  // then a player's.
  reply->setMouseEnabled(canReply);
  reply->setFilters(canReply ? std::vector<platform::BitmapFilterPtr>{}
                             : core::FilterUtils::grayFilterArr());
}

void MailSendRead::setReplayMail(const MailInfo& mail, bool isReplay) {
  // Kept as a pair because send() takes the GUID from here and the name from the field.
  m_receiver = {mail.sour, mail.sourName()};
  setField("_txtName", m_receiver.name);
  if (isReplay) setField("_txtTitle", MailViewLang::Replay() + mail.title);
}

void MailSendRead::send() {
  const SendCallback callback = m_onSend;
  if (!callback) return;
  // The texts are read at the click, so they are what the player sees. Without a chosen receiver
  // the GUID is GUID_INVALID and the callback still runs; rejecting such a mail is left to the
  // owner.
  callback({m_receiver.guid.empty() ? core::DataUtils::GUID_INVALID : m_receiver.guid,
            fieldText("_txtName"), fieldText("_txtTitle"), fieldText("_txtContent")});
}

bool MailSendRead::pickerShown() const { return m_picker && m_picker->visible(); }

// A click with the picker open just closes it. Otherwise the owner is asked for friends, and the
// picker opens only when showFriend() is called with them.
void MailSendRead::toggleFriends() {
  if (pickerShown()) {
    hidePicker();
    return;
  }
  if (const Callback callback = m_onSelectFriend) callback();
}

void MailSendRead::hidePicker() {
  if (m_picker) m_picker->setVisible(false);
}

void MailSendRead::showFriend(const std::vector<Receiver>& friends) {
  // The friend layer and the scroll bar are made only together with the picker, so this check
  // covers them as well.
  if (!m_picker) return;
  m_picker->setVisible(true);
  // Rows of an earlier opening go first, or the new ones would be stacked over them from y = 0.
  removeFriendRows();
  double y = 0;
  for (const Receiver& each : friends) {
    auto row = std::make_shared<FriendBox>(each.guid, each.name);
    row->setY(y);
    // Each row starts below the previous one by its height plus ROW_GAP: for height h the rows
    // stand at 0, h + ROW_GAP, 2 * (h + ROW_GAP) and so on.
    y += row->height() + ROW_GAP;
    // The friend is captured by value, since the caller's vector may be gone by the time of the
    // tap. The tap only hides the picker; the row whose callback is running stays in m_friendRows
    // until the next opening or clear().
    row->setOnTap([this, chosen = each] {
      m_receiver = chosen;
      setField("_txtName", chosen.name);
      hidePicker();
    });
    m_friendLayer->addChild(row->Instance());
    m_friendRows.push_back(std::move(row));
  }
  // Set after the rows are in the layer, so the scroll bar gets its target with the full list in
  // place.
  m_scrollBar->setTarget(m_friendLayer);
}

// Needs m_friendLayer whenever there are rows. Each sprite leaves the layer before its row is
// cleared, while Instance() still leads to it.
void MailSendRead::removeFriendRows() {
  for (const auto& row : m_friendRows) {
    m_friendLayer->removeChild(row->Instance());
    row->clear();
  }
  m_friendRows.clear();
}

void MailSendRead::clear() {
  // Listeners go first, so no click can reach the window while its rows and callbacks are being
  // dropped.
  m_listeners.clear();
  if (m_friendLayer) removeFriendRows();
  if (m_scrollBar) m_scrollBar->setTarget(nullptr);
  m_onDelete = nullptr;
  m_onReply = nullptr;
  m_onSend = nullptr;
  m_onClose = nullptr;
  m_onSelectFriend = nullptr;
  baseClear();
}

}  // namespace chat
