/*
 * Runs the friend window and sends the add, delete and move requests behind it. init() patches the
 * listeners and asks for the lists; update() then takes the current tab's list from the friend
 * model and hands it to the window. The window is built by the first render() and reports clicks
 * through callbacks, which send a relation operation or open another view. Sending a request
 * changes no row here: rows change when a listener fires. show() registers no listener, so init()
 * has to run for the window to follow replies.
 */
#include "chat/friend/FriendListView.h"

#include <cmath>

#include "character/Mod_Home.h"
#include "character/PlayerController.h"
#include "chat/ChatView.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendAdd.h"
#include "chat/friend/FriendAddNotice.h"
#include "chat/friend/FriendChatView.h"
#include "chat/friend/FriendData.h"
#include "chat/friend/FriendListViewLang.h"
#include "chat/friend/FriendRecommandView.h"
#include "chat/friend/FriendWin.h"
#include "chat/mail/MailSendView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "home/FarmView.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/HtmlEscape.h"
#include "role/OtherRoleDetailInfoView.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/delaymessage/DelayMessageView.h"
#include "shell/delaymessage/DelayNotifyType.h"
#include "shell/tip/TipView.h"

namespace chat {

FriendListView::FriendListView() = default;
FriendListView::~FriendListView() = default;

void FriendListView::init() {
  if (m_inited) return;
  m_inited = true;
  m_onList = core::DataListener(platform::whileAlive(this, [](FriendListView& self) {
    // Set even when no window exists yet: render() reads it to choose between drawing the model
    // and asking again.
    self.m_listArrived = true;
    self.update();
  }));
  m_onUpdate =
      core::DataListener(platform::whileAlive(this, [](FriendListView& self) { self.update(); }));
  m_onState = core::DataListener(
      platform::whileAlive(this, [](FriendListView& self) { self.onOnLineState(); }));
  m_onRecommand = core::DataListener(
      platform::whileAlive(this, [](FriendListView& self) { self.onFirstRecommand(); }));
  m_onTree = m_onUpdate;
  _data->patch(Mod_Friend::GET_FRIEND_LIST, m_onList);
  _data->patch(Mod_Friend::FRINED_A_UPDATE, m_onUpdate);
  _data->patch(Mod_Friend::RECOMMAND_FRINED, m_onRecommand);
  _data->patch(Mod_Friend::FRINED_ONLINE_STATE, m_onState);
  _data->patch(character::Mod_Home::TREE_UPDATE, m_onTree);
  // Asked last, so the listeners are in place before a reply can arrive.
  _data->call(Mod_Friend::FRINED_REQUEST_LIST);
}

// The reference points into the friend model, not to a copy, so use it at once. A tab number other
// than recent or black falls to the friend list.
const std::vector<FriendInfoPtr>& FriendListView::tabList() const {
  const auto model = _data->friend_();
  switch (m_tab) {
    case GROUP_RECENTCONTACT:
      return model->recentList;
    case GROUP_BLACK:
      return model->blackList;
    default:
      return model->friendList;
  }
}

void FriendListView::update() {
  // A reply can come before the window is built; the first render() then draws what the model
  // holds.
  if (!m_rendered) return;
  m_win->getFriendList(tabList());
}

void FriendListView::show() {
  if (_view->hasResource(FriendWin::ASSET)) {
    render();
  } else {
    loadAssets(
        FriendWin::ASSET, [this] { render(); }, FriendListViewLang::LoadAssets());
  }
}

void FriendListView::render() {
  if (!m_win) {
    m_win = core::Layout::getInstance().createLayoutObject<FriendWin>();
    m_win->onClose = [this] { close(); };
    m_win->onFriend = [this] { selectTab(GROUP_FRIEND); };
    m_win->onRecent = [this] { selectTab(GROUP_RECENTCONTACT); };
    m_win->onBlackList = [this] { selectTab(GROUP_BLACK); };
    m_win->onAdd = [this] { switchFriendAdd(); };
    m_win->onShowPerson = [this](const FriendInfoPtr& e) { requestLookup(*e); };
    m_win->onChatShow = [this](const FriendInfoPtr& e) { onChatShow(*e); };
    m_win->onSendMail = [this](const FriendInfoPtr& e) { onSendMail(*e); };
    m_win->onEnterFarm = [this](const FriendInfoPtr& e) { onEnterFarm(*e); };
    m_win->onDeleteFriend = [this](const FriendInfoPtr& e) { onDeleteFriend(e); };
    m_win->onMoveFriend = [this](const FriendInfoPtr& e, int group) { onMoveFriend(*e, group); };
    m_win->setTip(&_view->tipV()->tip());
    m_win->onOpenFriendType(GROUP_FRIEND);
    // Called directly, because update() does nothing until m_rendered is set below.
    m_win->getFriendList(tabList());
    m_rendered = true;
  }
  // Showing a window that is already up neither redraws it nor sends a request.
  if (inStage()) return;
  // A list that never came (its request dropped or refused) is asked for again.
  if (m_listArrived) {
    update();
  } else {
    // The window still opens now with what the model holds; m_onList refills it when the reply
    // comes.
    _data->call(Mod_Friend::FRINED_REQUEST_LIST);
  }
  _popupLayer->addView(self(), m_win->content());
}

void FriendListView::selectTab(int tab) {
  m_tab = tab;
  update();
}

void FriendListView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
}

// The dialog's parent tells whether it is shown, so there is no separate flag to keep in step.
void FriendListView::switchFriendAdd() {
  if (!m_win) return;
  const auto host = m_win->content();
  if (!m_add) {
    m_add = core::Layout::getInstance().createLayoutObject<FriendAdd>();
    m_add->onClose = [this] { switchFriendAdd(); };
    m_add->onAdd = [this](const std::string& name) {
      // Only a name is known here, so GUID_INVALID goes out in place of the player's GUID.
      requestAddFriend(core::DataUtils::GUID_INVALID, Mod_Friend::EM_RELATION_FRIEND, name);
    };
    // Centred once, on creation, and rounded to whole pixels: a 401 px host and a 200 px dialog
    // give 100.5, which becomes 101.
    m_add->setX(std::round((host->width() - m_add->width()) / 2));
    m_add->setY(std::round((host->height() - m_add->height()) / 2));
  }
  if (m_add->content()->parent() != nullptr) {
    host->removeChild(m_add->content());
  } else {
    host->addChild(m_add->content());
  }
}

void FriendListView::onOnLineState() {
  const auto model = _data->friend_();
  switch (model->notifyFlag) {
    case FriendData::EM_NOTIFY_OFFLINE:
    case FriendData::EM_NOTIFY_ONLINE: {
      const bool online = model->notifyFlag == FriendData::EM_NOTIFY_ONLINE;
      const FriendInfoPtr& entry = online ? model->whichFrindOnLine : model->whichFrindOutLine;
      // Without a name there is no line to write; this return also skips the redraw at the end.
      if (!entry || entry->name.empty()) return;
      // Names are the players' own text: they enter the chat line escaped.
      _view->chat()->addSystemMessage(core::Lang::sprintf(
          online ? FriendListViewLang::FriendOnLine() : FriendListViewLang::FriendOffLine(),
          platform::escapeHtml(entry->name)));
      break;
    }
    case FriendData::EM_NOTIFY_ON_ADDED:
      _view->delayMessage()->addDelayMessage(shell::DelayNotifyType::AddFriend,
                                             FriendListViewLang::FriendAddConfirm());
      break;
    default:
      break;
  }
  update();
}

void FriendListView::onFirstRecommand() {
  // Unpatched first, so the announcement comes up once. The listener is a member because
  // cancelPatch() takes the same one that was patched.
  _data->cancelPatch(Mod_Friend::RECOMMAND_FRINED, m_onRecommand);
  // The button is ignored: whichever one is pressed leads on to announceOpened().
  _view->alert()->confirm(FriendListViewLang::FriendOpened(),
                          [this](unsigned) { announceOpened(); });
}

void FriendListView::announceOpened() {
  // The unlock itself may have brought the button already.
  if (hud::FunctionType::enabled(hud::FunctionType::FriendEnabled) &&
      !hud::FunctionType::isOpened(hud::FunctionType::Friend)) {
    hud::FunctionType::open(hud::FunctionType::Friend);
    _view->toolbar()->triggerOpenFunction();
  }
  // Does not depend on the branch above: recommendations also show when the button was already
  // open.
  if (!_data->friend_()->recommandList.empty()) _view->friendRecommand()->show();
}

void FriendListView::confirmWhichAddMe() { _view->friendAddNotice()->show(); }

void FriendListView::requestAddFriend(const std::string& guid, int group, const std::string& name) {
  // The code combines group and action: group 1 gives 2 + ACT_ADD, group 2 gives 4 + ACT_ADD.
  // requestDelectFriend() uses the same formula with ACT_DELETE.
  const int operation = group * 2 + Mod_Friend::ACT_ADD;
  core::ValueList fields{_ctrl->playerCtrl()->playerId(), operation, guid};
  // The name is the fourth field, after player id, operation and GUID; other operations send just
  // those three.
  if (operation == Mod_Friend::EM_OPER_FRIEND_ADD) {
    fields.emplace_back(core::DataUtils::transStrToByteArray(name, core::DataUtils::SIZE32));
  }
  _data->call(Mod_Friend::FRINED_ACTION, {}, {core::Value(std::move(fields))});
}

void FriendListView::requestDelectFriend(const FriendInfo& entry) {
  const int operation = entry.group * 2 + Mod_Friend::ACT_DELETE;
  core::ValueList fields{_ctrl->playerCtrl()->playerId(), operation, entry.guid};
  _data->call(Mod_Friend::FRINED_ACTION, {}, {core::Value(std::move(fields))});
}

void FriendListView::onDeleteFriend(const FriendInfoPtr& entry) {
  if (!entry) return;
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(FriendListViewLang::FriendDeleteConfig(), entry->name),
      FriendListViewLang::Sure(), FriendListViewLang::Cancel(), [this, entry](unsigned button) {
        // The answer can come after this method has returned, so the lambda holds its own copy of
        // the pointer. Any button but Yes leaves the friend in place.
        if (button == shell::AlertButtonType::Yes) requestDelectFriend(*entry);
      });
}

void FriendListView::showOfflineTip() {
  _view->showTip(FriendListViewLang::Tip(), FriendListViewLang::PalyerNoLine());
}

void FriendListView::requestLookup(const FriendInfo& entry) {
  // An onLine of 0 means offline. onChatShow() makes the same test, while mail and farm visits go
  // ahead without it.
  if (entry.onLine == 0) {
    showOfflineTip();
    return;
  }
  _view->otherRoleDetailInfo()->lookup(entry.guid);
}

void FriendListView::onEnterFarm(const FriendInfo& entry) {
  _view->farm()->requestEnterFarm(entry.guid);
}

void FriendListView::onChatShow(const FriendInfo& entry) {
  if (entry.onLine == 0) {
    showOfflineTip();
    return;
  }
  _view->friendChat()->privateChat(entry.guid);
}

void FriendListView::onSendMail(const FriendInfo& entry) {
  _view->mailSend()->writeTo(entry.guid, entry.name);
}

// The entry keeps its group: the server's next list moves it, and a refused move leaves the
// row where it stands.
void FriendListView::onMoveFriend(const FriendInfo& entry, int group) {
  // A move is sent as a plain add to the target group, with no delete beside it. The group is a
  // relation group, not a tab number.
  requestAddFriend(entry.guid, group, entry.name);
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::FriendListView> View::friendList() {
  return createObject<chat::FriendListView>();
}

}  // namespace core
