/*
 * Takes a typed name, hands it to onAdd and then reports through onClose that the dialog is done;
 * close() itself hides nothing, that is left to the owner. The window's own close handler and
 * `_Close1` end in the same callback.
 */
#include "chat/friend/FriendAdd.h"

#include "chat/friend/FriendAddLong.h"
#include "chat/friend/FriendWin.h"
#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace chat {

FriendAdd::FriendAdd() { setSpriteInstance("AddFriend", FriendWin::ASSET); }

FriendAdd::~FriendAdd() { m_listeners.clear(); }

void FriendAdd::configBaseUI() {
  TitleWindow::configBaseUI();
  m_name = ui::requirePart<platform::TextField>(*this, "_Name");
  m_info = ui::requirePart<ui::Label>(*this, "_Info");
  // Typing again removes the tip that an empty name left.
  m_listeners.listen(*m_name, platform::Event::CHANGE,
                     [this](platform::Event&) { m_info->setText(""); });
  m_listeners.listen(*ui::requirePart(*this, "_Add"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { add(); });
  m_listeners.listen(*ui::requirePart(*this, "_Close1"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { close(); });
}

void FriendAdd::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  close();
}

void FriendAdd::close() {
  if (onClose) onClose();
}

void FriendAdd::add() {
  const std::string name = m_name->text();
  if (name.empty()) {
    m_info->setText(FriendAddLong::NameCheckTip());
    return;
  }
  if (onAdd) onAdd(name);
  // Emptied only after the name was passed on, so the dialog does not show the old name when it is
  // used again.
  m_name->setText("");
  close();
}

}  // namespace chat
