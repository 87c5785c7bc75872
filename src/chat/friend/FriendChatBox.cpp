/*
 * Keeps one chat window per partner GUID in a map and the GUIDs in opening order in a list, while
 * the child order of a sprite decides which window is in front. A player detail either refreshes
 * and raises that partner's window or builds a new one; a chat line is delivered only if its
 * window already exists. Windows report close and raise through callbacks that the container
 * redirects to itself, so its own records are updated before the owner hears of a closed window.
 */
#include "chat/friend/FriendChatBox.h"

#include <algorithm>

#include "chat/PrivateLine.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "launcher/Config.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace chat {

FriendChatBox::FriendChatBox() : m_layer(std::make_shared<platform::Sprite>()) {
  m_content = core::DisplayObjectWrapper::create(m_layer, launcher::Config::ScreenRX(),
                                                 launcher::Config::ScreenRY());
  // A press anywhere on the container brings it to the front of its layer.
  m_listeners.listen(*m_content, platform::MouseEvent::MOUSE_DOWN, [this](platform::Event&) {
    if (const auto parent = m_content->parent()) {
      parent->setChildIndex(m_content, parent->numChildren() - 1);
    }
  });
}

FriendChatBox::~FriendChatBox() {
  for (auto& [guid, chat] : m_chats) chat->clear();
}

void FriendChatBox::setCallbacks(FriendChat::Callbacks callbacks) {
  m_callbacks = std::move(callbacks);
}

std::shared_ptr<FriendChat> FriendChatBox::chat(const std::string& guid) const {
  const auto found = m_chats.find(guid);
  return found != m_chats.end() ? found->second : nullptr;
}

std::shared_ptr<FriendChat> FriendChatBox::front() const {
  if (m_layer->numChildren() == 0) return nullptr;
  const auto top = m_layer->getChildAt(m_layer->numChildren() - 1);
  for (const auto& [guid, chat] : m_chats) {
    if (chat->content() == top) return chat;
  }
  return nullptr;
}

void FriendChatBox::getPlayerInfo(const character::PlayerRoleInfo& info) {
  if (const auto open = chat(info.id)) {
    open->getPlayerInfo(info);
    raise(info.id);
    return;
  }
  auto window = std::make_shared<FriendChat>();
  window->setTip(m_tip);
  // Each window gets a copy of the owner's callbacks with onClose and onRaise redirected here.
  // Windows already open keep the copy they were built with, so setCallbacks must come before the
  // first window.
  FriendChat::Callbacks callbacks = m_callbacks;
  callbacks.onClose = [this](const std::string& guid) { closeChat(guid); };
  callbacks.onRaise = [this](const std::string& guid) { raise(guid); };
  window->setCallbacks(std::move(callbacks));
  m_layer->addChild(window->content());
  window->init();
  window->setX(0);
  window->setY(0);
  m_order.push_back(info.id);
  m_chats[info.id] = window;
  window->getPlayerInfo(info);
}

bool FriendChatBox::getChatData(const PrivateLine& line, const std::string& guid) {
  const auto open = chat(guid);
  if (!open) return false;
  open->getChatData(line);
  return true;
}

void FriendChatBox::raise(const std::string& guid) {
  if (const auto open = chat(guid)) {
    m_layer->setChildIndex(open->content(), m_layer->numChildren() - 1);
  }
}

void FriendChatBox::closeChat(const std::string& guid) {
  const auto newest = std::find(m_order.rbegin(), m_order.rend(), guid);
  if (newest == m_order.rend()) return;
  // A reverse iterator's base() is one past its element: with [A, B] and B closed, newest.base()
  // is end(), while std::next(newest).base() points at B itself.
  m_order.erase(std::next(newest).base());
  // This reference keeps the window alive once its map entry is gone. The entry goes before
  // onClose runs, so chatCount() no longer includes the window by then.
  const std::shared_ptr<FriendChat> window = chat(guid);
  m_chats.erase(guid);
  if (window) {
    window->clear();
    m_layer->removeChild(window->content());
    window->baseClear();
  }
  if (m_callbacks.onClose) m_callbacks.onClose(guid);
}

}  // namespace chat
