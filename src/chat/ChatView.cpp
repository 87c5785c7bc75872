/*
 * Connects the chat panel to the game: it builds the ChatExt, routes received lines and sends
 * typed or shared ones. show builds the panel on first use, and build hands it the player's data,
 * the callbacks and the listeners. Incoming lines arrive through a data patch at receiveMessage,
 * which picks their destination by channel. Outgoing lines go through chatWithPlayers, which
 * applies the word filter. Several methods do nothing until the panel exists, so they may be
 * called before show.
 */
#include "chat/ChatView.h"

#include <cstdio>

#include "character/PlayerController.h"
#include "chat/ChatController.h"
#include "chat/ChatData.h"
#include "chat/ChatDataChange.h"
#include "chat/ChatExt.h"
#include "chat/ChatViewLang.h"
#include "chat/ChatWinView.h"
#include "chat/friend/FriendChatView.h"
#include "chat/Mod_Chat.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/Cookie.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Matrix.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawToBitmap.h"
#include "shell/delaymessage/DelayMessageView.h"
#include "shell/delaymessage/DelayNotifyType.h"
#include "shell/tip/TipView.h"
#include "shell/wordfilter/ShieldStr.h"

namespace chat {

namespace {

// The message area's translucent background as drawn: black at alpha 75 of 255.
constexpr std::uint32_t kPassPixel = 0x4B000000;

// Separators go in by index, so an empty first part still gets one after it and the fields of a
// link keep their positions.
std::string join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

}  // namespace

ChatView::~ChatView() = default;

void ChatView::show() {
  if (!m_chat) build();
  launcher::Cookie(COOKIE).setCookie(COOKIE_KEY, {{"time", _ctrl->playerCtrl()->serverTime()}});
}

void ChatView::build() {
  m_chat = core::Layout::getInstance().createLayoutObject<ChatExt>();
  _ui = platform::DisplayObjectPtr(m_chat->content());
  _popupLayer->addView(self(), m_chat->content());
  m_chat->tip(&_view->tipV()->tip());
  // Counts the share cool-down down by one at each run of the timer process and stops at zero,
  // which lets showMsg send again.
  _view->addToTimerProcessList(sign(), [this] {
    if (_showNum > 0) --_showNum;
  });
  m_chat->isOpenFaction(true);
  m_chat->playerId(_ctrl->playerCtrl()->playerId());
  m_chat->nickName(_ctrl->playerCtrl()->name());
  m_chat->getReceivePostList(_postList);
  m_chat->onChannelLines(
      [this](const std::optional<std::vector<std::optional<std::string>>>& lines) {
        _view->toolbar()->renderChannelChatMsg(lines);
      });
  changeChannel(ChatExt::ALL);
  m_chat->onSendChat([this](const ChatSend& line) { return chatWithPlayers(line); });
  m_chat->onTextLink([this](const std::string& link) { _view->toolbar()->onTextLink(link); });
  m_listeners.listen<platform::MouseEvent>(*m_chat->content(), platform::MouseEvent::MOUSE_DOWN,
                                           [this](platform::MouseEvent& event) { onPress(event); });
  // Listens on the stage, not on the panel, so Enter can move the focus to the input from
  // elsewhere.
  m_listeners.listen<platform::KeyboardEvent>(
      *_view->stage(), platform::KeyboardEvent::KEY_DOWN, [this](platform::KeyboardEvent& event) {
        if (event.keyCode == platform::Keyboard::ENTER && m_chat) m_chat->setFocus();
      });
  // Kept in a member because clear needs the same listener to cancel the patch.
  m_receiveListener = core::DataListener([this] { receiveMessage(); });
  _data->patch(Mod_Chat::RECEIVE_CHAT, m_receiveListener);
  // The panel starts hidden; chatVisible shows it.
  m_chat->content()->setVisible(false);
}

void ChatView::close() {
  clear();
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
}

void ChatView::clear() {
  m_listeners.clear();
  // The check lets clear run again, as when close follows it, without cancelling the patch twice.
  if (m_receiveListener) _data->cancelPatch(Mod_Chat::RECEIVE_CHAT, m_receiveListener);
  m_receiveListener = {};
  if (m_chat) m_chat->clear();
}

bool ChatView::inStage() const {
  const auto panel = content();
  return panel && panel->parent() != nullptr;
}

platform::DisplayObjectContainerPtr ChatView::content() const {
  return m_chat ? m_chat->content() : nullptr;
}

void ChatView::addSystemMessage(const std::string& text, std::uint32_t colour) {
  if (!m_chat) return;
  // Room for the eight hex digits of a 32-bit value and the terminating null.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%x", colour);
  m_chat->directlyChatData("<font color='#" + std::string(hex) + "'>" + text + "</font>");
}

// Shares the parts of a link on the world channel, joined with "_". During the cool-down nothing
// is sent; the player gets a line of their own with the remaining count instead.
void ChatView::showMsg(const std::vector<std::string>& parts) {
  if (!m_chat) return;
  if (_showNum > 0) {
    m_chat->sendSelf(std::to_string(_showNum) + ChatViewLang::TimeOver(), Mod_Chat::SYSTEM_INFO);
    return;
  }
  // A share that did not go out starts no cool-down.
  if (chatWithPlayers({join(parts, "_"), Mod_Chat::WORLD})) _showNum = SHARE_COOL_DOWN;
}

// Serves both the panel's input and showMsg, so both pass the word filter. True means the call was
// sent; showMsg relies on that to start its cool-down.
bool ChatView::chatWithPlayers(const ChatSend& line) {
  const std::string masked = shell::ShieldStr::getInstance().checkStr1(line.message);
  return _ctrl->chatCtrl()->sendLine(line.messageType, masked, _ctrl->playerCtrl()->playerId(),
                                     _ctrl->playerCtrl()->name()) == core::CallResult::Sent;
}

void ChatView::chatVisible(bool visible) {
  const auto panel = content();
  if (!panel) return;
  // Showing also needs the chat window to be on stage; hiding works regardless.
  panel->setVisible(visible && _view->chatWin()->inStage());
}

// The panel may sit several containers deep, and setChildIndex takes direct children only. The
// loop therefore climbs to the ancestor directly inside the popup layer. If the panel is not under
// that layer, the climb ends at an object without a parent and nothing moves.
void ChatView::bringToTop() {
  if (_popupLayer == nullptr) return;
  platform::DisplayObjectPtr top = content();
  while (top && top->parent() && top->parent().get() != _popupLayer) top = top->parent();
  if (top && top->parent().get() == _popupLayer) {
    _popupLayer->setChildIndex(top, _popupLayer->numChildren() - 1);
  }
}

void ChatView::postVisible(bool visible) {
  if (m_chat) m_chat->visiblePost(visible);
}

void ChatView::changeChannel(int type) {
  if (m_chat) m_chat->changeChat(type);
}

// Cases that return have delivered the line elsewhere; those that break go on to the panel. NOTICE
// does both: it is shown through the toolbar and then listed under ALL. The record is shared and
// refilled by the next line, so the changes made here last only until then.
void ChatView::receiveMessage() {
  if (!m_chat) return;
  ChatRecord& line = _data->chat()->record();
  switch (line.messageType) {
    case Mod_Chat::PRIVATE:
      _view->friendChat()->updateMsg(line, line.paramId == 1);
      return;
    case Mod_Chat::NOTICE:
      line.messageType = ChatExt::ALL;
      _view->toolbar()->sendGlobalShow(
          ChatDataChange::formatMsg("<font size='20'>" + line.message + "</font>"));
      break;
    case Mod_Chat::SYSTEM:
      // Newest first: when the list is full, the insert makes it one too long and pop_back drops
      // the oldest post.
      _postList->insert(_postList->begin(), {line.message});
      if (_postList->size() > MAX_POSTS) _postList->pop_back();
      m_chat->getReceivePostList(_postList);
      return;
    case Mod_Chat::MESSAGE:
      _view->delayMessage()->addDelayMessage(shell::DelayNotifyType::TakeBibleSuccess,
                                             line.message);
      return;
    case Mod_Chat::NOTIFY:
      line.messageType = ChatExt::ALL;
      break;
    default:
      break;
  }
  // Copies the received values to the keys that ChatFormat::format works on. It overwrites msgTxt
  // with HTML, while message keeps the text as received.
  line.msgTxt = line.message;
  line.msgType = line.messageType;
  line.playId = line.uid;
  line.playName = line.name;
  line.showName = line.name;
  m_chat->getChatData(line);
}

// Passes a press on when it hits bare background. The panel is drawn into a single pixel, shifted
// so the pressed point lands at (0, 0): a press at local (40, 12) moves it by (-40, -12). Text or
// a button there gives another colour, and the press is not passed on.
void ChatView::onPress(platform::MouseEvent& event) {
  if (!onPassClick) return;
  const auto panel = m_chat->content();
  platform::Stage* stage = panel->stage();
  // A panel outside the display list has no stage to measure its bounds against.
  if (stage == nullptr) return;
  if (!panel->getBounds(stage).contains(event.stageX, event.stageY)) return;
  const platform::Point local = panel->globalToLocal({event.stageX, event.stageY});
  // Starts fully transparent, so the pixel read back holds nothing but what the panel draws.
  platform::BitmapData pixel(1, 1, true, 0);
  platform::Matrix matrix;
  matrix.translate(-local.x, -local.y);
  platform::drawToBitmap(pixel, *panel, matrix);
  if (pixel.getPixel32(0, 0) == kPassPixel) onPassClick(event);
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::ChatView> View::chat() { return createObject<chat::ChatView>(); }

}  // namespace core
