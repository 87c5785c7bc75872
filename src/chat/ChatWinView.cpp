/*
 * Opens the chat window, at once when its movie is loaded and otherwise from the load's callback,
 * and hangs the shared chat panel in its frame. The window's own close button and outside callers
 * both end in close(), which drops the layout, so the next opening builds a new one.
 */
#include "chat/ChatWinView.h"

#include "chat/ChatView.h"
#include "chat/ChatWin.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/Config.h"
#include "platform/display/DisplayObjectContainer.h"

namespace chat {

void ChatWinView::show() {
  if (inStage()) return;
  if (_view->hasResource(ChatWin::ASSET)) {
    open();
  } else {
    loadAssets(
        ChatWin::ASSET, [this] { open(); }, LOADING_TEXT);
  }
}

void ChatWinView::open() {
  if (!m_win) {
    m_win = core::Layout::getInstance().createLayoutObject<ChatWin>();
    m_win->onClose([this] { close(); });
  }
  // A load can end after the window is already up; this second check keeps it from being added
  // twice.
  if (inStage()) return;
  const auto frame = m_win->content();
  _popupLayer->addView(self(), frame);
  const platform::DisplayObjectPtr panel = _view->chat()->content();
  // Before the panel is built the window opens empty.
  if (!panel) return;
  panel->setVisible(true);
  panel->setX(0);
  panel->setY(0);
  panel->setScaleX(launcher::Config::MapScaleX());
  panel->setScaleY(launcher::Config::MapScaleY());
  frame->addChild(panel);
}

void ChatWinView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void ChatWinView::clear() {
  // m_win still holds the window here, so clear() below runs on a live object.
  core::Layout::getInstance().delLayoutObject<ChatWin>();
  if (m_win) {
    m_win->clear();
    m_win.reset();
  }
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::ChatWinView> View::chatWin() { return createObject<chat::ChatWinView>(); }

}  // namespace core
