/*
 * Runs the dragon king's window and announces the king's coming and going. Operation results light
 * or remove the activity button, close an open window and write to the chat. Opening the window
 * sends the enter request, then loads the movie, while hit point pushes drive the redraw. Push and
 * movie may arrive in either order: the content is first filled once both are there.
 */
#include "loot/dragon/DragonKingView.h"

#include "activity/ActivitiesView.h"
#include "chat/ChatView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "hud/FunctionType.h"
#include "loot/DragonData.h"
#include "loot/DragonViewLang.h"
#include "loot/Mod_Dragon.h"
#include "loot/dragon/Dragon.h"
#include "shell/alert/AlertView.h"

namespace loot {

DragonKingView::DragonKingView() : DragonWindow(DragonData::DRAGON_OPER_COMBAT_DBOSS) {}

DragonKingView::~DragonKingView() = default;

void DragonKingView::initListener() {
  // The handler is created once and kept, because cancelPatch has to be given the same one that
  // was registered.
  if (!m_watcher) m_watcher = heard(this, &DragonKingView::onKingResult);
  // Listening again with the same handler adds nothing.
  _data->cancelPatch(Mod_Dragon::OPER_RESULT, m_watcher);
  _data->patch(Mod_Dragon::OPER_RESULT, m_watcher);
  // The king may already be there when listening starts, so the button is lit without waiting for
  // a result.
  if (model()->hasKing()) lightStrip();
}

void DragonKingView::lightStrip() {
  const auto strip = _view->activities();
  strip->openActivity(hud::FunctionType::DragonKing);
  strip->visibleBtnEffect(hud::FunctionType::DragonKing, "", true);
}

void DragonKingView::onKingResult() {
  const int code = model()->operResultId();
  if (code == DragonData::DRAGON_BOSS_APPEAR) {
    lightStrip();
    return;
  }
  const bool killed = code == DragonData::DRAGON_BOSS_DISAPPEAR;
  // Other operation results are none of this window's business.
  if (!killed && code != DragonData::DRAGON_BOSS_DISAPPEAR_TIMEOUT) return;
  _view->activities()->removeActivity(hud::FunctionType::DragonKing);
  // Tip or alert appear just for a player who had the window open; the chat line below is written
  // either way.
  if (inStage()) {
    close();
    if (killed) {
      _view->showTip(DragonViewLang::KingIsKill_Alert());
    } else {
      _view->alert()->confirm(DragonViewLang::KingTimeOut_Alert());
    }
  }
  _view->chat()->addSystemMessage(killed ? DragonViewLang::KingIsKill_Chat()
                                         : DragonViewLang::KingTimeOut_Chat());
}

void DragonKingView::show() {
  if (inStage()) {
    update();
    return;
  }
  // Paired with the leave request in close().
  send({DragonData::DRAGON_OPER_ENTER_BOSSCAVE});
  if (!m_onKingHp) {
    m_onKingHp = heard(this, &DragonKingView::onKingHp);
    _data->patch(Mod_Dragon::UPDATE_KING_HP, m_onKingHp);
  }
  model()->clearDorpList();
  loadAssets(Dragon::ASSET, [this] { render(); }, DragonViewLang::LoadAssetsKing());
}

void DragonKingView::render() {
  if (!m_layout) buildLayout(Dragon::MODE_KING, false);
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // A push that came during loading found no layout to draw on, so its update is made up for here.
  if (m_hpArrived) update();
}

void DragonKingView::onKingHp() {
  // Remembered even without a layout, so that render() knows there is something to show.
  m_hpArrived = true;
  if (m_layout) update();
}

void DragonKingView::update() {
  if (!m_layout) return;
  const auto& king = model()->kingCaveInfo();
  m_layout->setCurrCave(king);
  updateItemList();
  m_layout->updateHeadInfo(king);
}

void DragonKingView::close() {
  leaveWindowLayer();
  // Closing after the king is gone takes this path too, so the leave request is sent then as well.
  send({DragonData::DRAGON_OPER_LEAVE_BOSSCAVE});
  clear();
}

void DragonKingView::clear() { releaseLayout(); }

}  // namespace loot

namespace core {

std::shared_ptr<loot::DragonKingView> View::dragonKing() {
  return createObject<loot::DragonKingView>();
}

}  // namespace core
