/*
 * Runs the ranking window: it requests lists, loads the movie, builds the layout and carries out
 * the row menu's actions. The reply and the movie may arrive in either order, so m_serverBack
 * remembers a reply until loadComplete can draw it, and onRankBack draws only when the layout
 * exists. Replies are stored elsewhere; here they only trigger a redraw from the stored lists.
 */
#include "commerce/RankView.h"

#include "character/PlayerController.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendChatView.h"
#include "chat/friend/FriendListView.h"
#include "chat/mail/MailSendView.h"
#include "commerce/Mod_Rank.h"
#include "commerce/Rank.h"
#include "commerce/RankInfo.h"
#include "commerce/RankViewLang.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "family/FamilyEnum.h"
#include "family/FamilyViewInfoView.h"
#include "family/Mod_Family.h"
#include "platform/core/WhileAlive.h"
#include "role/OtherRoleDetailInfoView.h"

namespace commerce {

RankView::RankView()
    : m_onRankBack(platform::whileAlive(this, [](RankView& self) { self.onRankBack(); })) {}

RankView::~RankView() = default;

void RankView::show() {
  if (inStage()) {
    update();
    return;
  }
  Request();
  loadAssets(
      Rank::ASSET, [this] { loadComplete(); }, RankViewLang::viewLoadAssets());
}

bool RankView::Request() {
  const int kind = Rank::currentRankType();
  if (kind < 0 || kind >= RankData::EM_TYPE_RANK_NUM) return false;
  auto& asked = m_asked[static_cast<std::size_t>(kind)];
  if (asked) return false;
  // Reset before the call, not after it, so that a reply handled during the call would not be
  // forgotten.
  m_serverBack = false;
  core::CallResult result = core::CallResult::Sent;
  if (kind == RankData::EM_TYPE_RANK_FAMILY) {
    result = _data->call(family::Mod_Family::FAMILYLIST, m_onRankBack,
                         {family::FamilyEnum::OP_FAMILY_LIST}, false);
  } else if (kind != RankData::EM_TYPE_RANK_SPORT) {
    result =
        _data->call(Mod_Rank::RankDetail, m_onRankBack, {_ctrl->playerCtrl()->playerId(), kind});
  }
  // A request the connection or the repeat guard refused is asked again at the next showing.
  if (result != core::CallResult::Sent) return false;
  // The sport kind gets here without a call, because result starts as Sent. It is marked as asked,
  // yet the method returns false, so ClickRankType redraws at once instead of waiting for a reply
  // that will not come.
  asked = true;
  return kind != RankData::EM_TYPE_RANK_SPORT;
}

void RankView::ClickRankType() {
  if (!Request()) update();
}

void RankView::loadComplete() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Rank>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setClickRankType([this] { ClickRankType(); });
    m_layout->setOnMenu([this](int action, const RankInfo& row) { onMenu(action, row); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // Draws a list whose reply came before the layout. When the window is reopened on a kind already
  // asked for, the flag is still set from the earlier reply, so the stored list is drawn here too.
  if (m_serverBack) onRankBack();
}

void RankView::onRankBack() {
  m_serverBack = true;
  if (m_layout) update();
}

// Goes back to page 1 of a player list, also when a reply arrives while the user is on a later
// page.
void RankView::update() {
  if (m_layout) m_layout->update(1);
}

void RankView::onMenu(int action, const RankInfo& row) {
  switch (action) {
    case Rank::LOOKUP:
      if (row.bFamily) {
        const auto info = _view->familyinfoview();
        info->guid = row.guid;
        info->show();
      } else {
        _view->otherRoleDetailInfo()->lookup(row.guid);
      }
      break;
    case Rank::ADD_FRIEND:
      _view->friendList()->requestAddFriend(row.guid, chat::Mod_Friend::EM_RELATION_FRIEND);
      break;
    case Rank::MAIL:
      _view->mailSend()->show();
      break;
    case Rank::CHAT:
      _view->friendChat()->privateChat(row.guid);
      break;
    default:
      break;
  }
}

// Only the layout is dropped. m_asked stays, so reopening uses the stored lists without asking
// again.
void RankView::close() {
  leaveWindowLayer();
  clear();
}

void RankView::clear() { dropLayout(m_layout); }

}  // namespace commerce

namespace core {

std::shared_ptr<commerce::RankView> View::rank() { return createObject<commerce::RankView>(); }

}  // namespace core
