/*
 * Turns login gift list replies into the state of the strip's button and the window, and turns the
 * window's clicks into requests. Request() registers the lasting list listener, and each reply
 * runs through onList(). show() loads the assets and loadComplete() wires the layout's callbacks
 * to the handlers here. m_layout doubles as the sign that the window is built, so code that can
 * run before loading or after clear() tests it first.
 */
#include "activity/LoginGiftView.h"

#include "activity/ActivitiesGiftWinView.h"
#include "activity/ActivitiesView.h"
#include "activity/LoginGift.h"
#include "activity/LoginGiftBox.h"
#include "activity/LoginGiftController.h"
#include "activity/LoginGiftViewLang.h"
#include "activity/Mod_Gift.h"
#include "activity/Mod_LoginGift.h"
#include "chat/friend/FriendController.h"
#include "chat/friend/FriendData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "hud/FunctionType.h"
#include "mission/MissionData.h"
#include "mission/Mod_Mission.h"
#include "platform/core/WhileAlive.h"
#include "shell/tip/TipView.h"

namespace activity {

namespace {

// Returns a copy, and an empty list while the friend model is not there, so callers need no null
// check.
std::vector<chat::FriendInfoPtr> friendsOf(core::Controller& ctrl) {
  const auto& friends = ctrl.friendCtrl()->ownData;
  return friends ? friends->friendList : std::vector<chat::FriendInfoPtr>{};
}

}  // namespace

LoginGiftView::LoginGiftView() = default;

LoginGiftView::~LoginGiftView() {
  if (_data == nullptr) return;
  if (m_onReward) _data->cancelPatch(mission::Mod_Mission::SHOW_REWARD, m_onReward);
  if (m_onList) _data->cancelPatch(Mod_LoginGift::REQUEST_GIFT_LIST, m_onList);
}

void LoginGiftView::Request() {
  // Without _data the flag stays false, so a later call can still send the request.
  if (m_requested || _data == nullptr) return;
  m_requested = true;
  // The listener is kept in a member because the destructor has to cancel this same one.
  m_onList =
      core::DataListener(platform::whileAlive(this, [](LoginGiftView& self) { self.onList(); }));
  _data->call(Mod_LoginGift::REQUEST_GIFT_LIST, m_onList, {}, false);
}

void LoginGiftView::onList() {
  using hud::FunctionType;
  const auto model = _data->loginGift();
  const auto strip = _view->activities();
  // A finished gift loses its button even when the function is switched on; an unfinished one that
  // is switched off leaves the strip as it was.
  if (model->finished()) {
    strip->removeActivity(FunctionType::LoginGift);
  } else if (FunctionType::enabled(FunctionType::LoginGiftEnabled)) {
    strip->openActivity(FunctionType::LoginGift);
    strip->visibleBtnEffect(FunctionType::LoginGift, "", model->claimable());
  }
  if (m_layout) update();
}

void LoginGiftView::show() {
  if (inStage()) {
    update();
    return;
  }
  loadAssets(
      LoginGift::ASSET, [this] { loadComplete(); }, LoginGiftViewLang::LOADING);
}

void LoginGiftView::loadComplete() {
  // A layout that still exists is reused, so the callbacks are wired once per layout.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<LoginGift>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnGetGift([this](const LoginGiftItemInfoPtr& info) { onGetGift(info); });
    m_layout->setOnShowFriendList([this](const LoginGiftItemInfoPtr& info, LoginGiftBox& box) {
      onShowFriendList(info, box);
    });
    m_layout->setOnGiveToFrind(
        [this](const std::string& guid, int day) { onGiveToFriend(guid, day); });
    m_layout->setTip(&_view->tipV()->tip());
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // Before the first Request() there is no list to draw; onList() fills the window when the reply
  // comes.
  if (m_requested) update();
  m_layout->updateFriendList(friendsOf(*_ctrl));
  m_layout->setInfoStr(LoginGiftViewLang::infoStr());
}

void LoginGiftView::update() {
  if (m_layout) m_layout->updateGiftList(_data->loginGift()->giftList);
}

void LoginGiftView::onGetGift(const LoginGiftItemInfoPtr& info) {
  using mission::Mod_Mission;
  // Only this window's own listener goes: others that wait for a reward stay.
  if (m_onReward) _data->cancelPatch(Mod_Mission::SHOW_REWARD, m_onReward);
  // Works once: the listener cancels itself before opening the reward window, so a later reward
  // from elsewhere does not open it again.
  m_onReward = core::DataListener(platform::whileAlive(this, [](LoginGiftView& self) {
    self._data->cancelPatch(Mod_Mission::SHOW_REWARD, self.m_onReward);
    const auto window = self._view->activitiesGiftWin();
    window->data = self._data->mission()->boxResult;
    window->setTitle(LoginGiftViewLang::REWARD_TITLE);
    window->show();
  }));
  // Registered before the claim goes out, so the reply cannot arrive unheard.
  _data->patch(Mod_Mission::SHOW_REWARD, m_onReward);
  const core::CallResult sent =
      _data->call(Mod_Gift::GIF_ACTION, {}, {core::Value(info->boxId), core::Value(0)}, false);
  // A claim that was not sent gets no reward, and a listener left behind would react to somebody
  // else's.
  if (sent != core::CallResult::Sent) _data->cancelPatch(Mod_Mission::SHOW_REWARD, m_onReward);
}

void LoginGiftView::onShowFriendList(const LoginGiftItemInfoPtr& info, LoginGiftBox& box) {
  if (friendsOf(*_ctrl).empty()) {
    _view->showTip(LoginGiftViewLang::NO_FRIEND);
    return;
  }
  if (m_layout) m_layout->showFriendList(info, box);
}

void LoginGiftView::onGiveToFriend(const std::string& guid, int day) {
  _data->call(Mod_LoginGift::REQUEST_GIVE_TO_FRIEND, {}, {core::Value(guid), core::Value(day)});
}

void LoginGiftView::close() {
  // The window leaves its layer while the layout still exists; only then is the layout dropped.
  leaveWindowLayer();
  clear();
}

void LoginGiftView::clear() { dropLayout(m_layout); }

}  // namespace activity

namespace core {

std::shared_ptr<activity::LoginGiftView> View::loginGift() {
  return createObject<activity::LoginGiftView>();
}

}  // namespace core
