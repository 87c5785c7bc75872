/*
 * Drives a dialog that lists players and sends friend requests for one or all of them. Both paths
 * through show end in render, which builds the window on first use and later just puts it back on
 * the popup layer. The rows come from list(), which a derived view can replace, and refresh copies
 * that list into the window. Since refresh and the button handlers use m_win, render must have
 * built it first.
 */
#include "chat/friend/FriendRecommandView.h"

#include <algorithm>

#include "character/PlayerController.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendData.h"
#include "chat/friend/FriendListView.h"
#include "chat/friend/FriendListViewLang.h"
#include "chat/friend/FriendRecommand.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "platform/core/WhileAlive.h"

namespace chat {

FriendRecommandView::FriendRecommandView() = default;
FriendRecommandView::~FriendRecommandView() = default;

std::vector<FriendInfoPtr>& FriendRecommandView::list() { return _data->friend_()->recommandList; }

std::string FriendRecommandView::loadingText() const {
  return FriendListViewLang::RecommandLoadAssets();
}

void FriendRecommandView::show() {
  if (_view->hasResource(FriendRecommand::ASSET)) {
    render();
  } else {
    loadAssets(
        FriendRecommand::ASSET, [this] { render(); }, loadingText());
  }
}

void FriendRecommandView::render() {
  if (!m_win) {
    m_win = core::Layout::getInstance().createLayoutObject<FriendRecommand>(false);
    m_win->onAddAll = [this] { addAll(); };
    m_win->onAddOne = [this](const FriendInfoPtr& record) {
      _view->friendList()->requestAddFriend(record->guid, Mod_Friend::EM_RELATION_FRIEND,
                                            record->name);
    };
    m_win->onClose = [this] { close(); };
    titleWindow(*m_win);
    // Registered in the branch that runs once, so reopening the dialog adds no second listener,
    // and m_win already exists when refresh is called from it.
    m_onList = core::DataListener(
        platform::whileAlive(this, [](FriendRecommandView& self) { self.refresh(); }));
    _data->patch(Mod_Friend::GET_FRIEND_LIST, m_onList);
  }
  // Read before addView, which changes the answer. A dialog already on the layer is refreshed only
  // if refreshesOnEveryShow says so.
  const bool added = !inStage();
  if (added) _popupLayer->addView(self(), m_win->content());
  if (added || refreshesOnEveryShow()) refresh();
}

void FriendRecommandView::refresh() {
  m_win->setData(list());
  if (list().empty()) close();
}

// The server takes at most MAX_RECOMMAND_FRIEND GUIDs a request, so a longer list goes out
// in batches, each with its own count.
void FriendRecommandView::addAll() {
  // A copy, so the batches stay the same even if list() changes while the calls go out.
  const std::vector<FriendInfoPtr> players = list();
  const std::string own = _ctrl->playerCtrl()->playerId();
  bool sent = true;
  // If the limit were 50, 120 players would go out as 0 to 49, 50 to 99 and 100 to 119, with
  // counts 50, 50 and 20. An empty list sends nothing and still reaches afterAddAll.
  for (std::size_t start = 0; start < players.size(); start += Mod_Friend::MAX_RECOMMAND_FRIEND) {
    const std::size_t end = std::min(
        players.size(), start + static_cast<std::size_t>(Mod_Friend::MAX_RECOMMAND_FRIEND));
    core::ValueList fields{own, static_cast<int>(end - start)};
    for (std::size_t i = start; i < end; ++i) fields.emplace_back(players[i]->guid);
    // The call stands left of the &&, so a batch that fails does not keep later ones from going
    // out. One failure is enough to leave sent false, and then the list and the dialog stay as
    // they are.
    sent = _data->call(Mod_Friend::ADD_ALL_RECOMMAND, {}, {core::Value(std::move(fields))},
                       false) == core::CallResult::Sent &&
           sent;
  }
  if (sent) afterAddAll();
}

void FriendRecommandView::afterAddAll() {
  list().clear();
  close();
}

void FriendRecommandView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::FriendRecommandView> View::friendRecommand() {
  return createObject<chat::FriendRecommandView>();
}

}  // namespace core
