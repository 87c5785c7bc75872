/*
 * Ties the level-up window to the player's data: it loads the movie, builds the window, fills it
 * from the item table and sends the confirmed level-up. A soul must be chosen before show, because
 * update closes a window that has none. show leads to render, which puts the window on its layer,
 * and on to update, which draws both souls and the cost. A button press comes back into upLevel,
 * which checks the means and asks before it sends.
 */
#include "fatecard/hand/MingHunUpLevelView.h"

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/hand/MingHunUpLevel.h"
#include "fatecard/hand/MingHunUpLevelViewLang.h"
#include "fatecard/hand/MingPaiChaKanViewLang.h"
#include "items/ItemMingHun.h"
#include "items/ItemType.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/Tip.h"
#include "shell/tip/TipView.h"

namespace fatecard {

namespace {

// An item that is not an ItemMingHun counts as level 1.
int levelOf(const items::ItemBase& soul) {
  const auto* mingHun = dynamic_cast<const items::ItemMingHun*>(&soul);
  return mingHun ? mingHun->level() : 1;
}

}  // namespace

MingHunUpLevelView::MingHunUpLevelView() = default;
MingHunUpLevelView::~MingHunUpLevelView() = default;

// A new soul is only stored here; it appears with the next show or update.
void MingHunUpLevelView::selectItemMingHun(items::ItemPtr soul) {
  _selectItemMingHun = std::move(soul);
  if (!_selectItemMingHun) close();
}

void MingHunUpLevelView::show() {
  // Loading returns at once while the window is open: an open window shows the soul anew.
  if (inStage()) {
    render();
    return;
  }
  loadAssets(
      MingHunUpLevel::ASSET, [this] { render(); }, MingHunUpLevelViewLang::Loading());
}

void MingHunUpLevelView::render() {
  // The window is built and wired on the first render and kept after closing, so later renders
  // only add it to the layer again.
  if (!_win) {
    _win = core::Layout::getInstance().createLayoutObject<MingHunUpLevel>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_win);
    _win->tip(&_view->tipV()->tip());
    _win->onClose([this] { close(); });
    _win->onUpLevel([this](const MingPaiController::UpLevelCost& cost) { upLevel(cost); });
  }
  if (!inStage()) {
    _popupLayer->addView(self(), _win->content());
    _view->center(MingHunUpLevel::ASSET, _win->content());
  }
  // Comes after addView, since update returns early while the window is off stage.
  update();
}

void MingHunUpLevelView::update() {
  if (!_win || !inStage()) return;
  const items::ItemPtr soul = _selectItemMingHun;
  // A soul whose table id and level have no row cannot be drawn, so the window closes just as it
  // does without a soul.
  if (!soul || items::ItemType::getItemInfoById(soul->tableId(), levelOf(*soul)).empty()) {
    close();
    return;
  }
  const auto& row = items::ItemType::getItemInfoById(soul->tableId(), levelOf(*soul));
  const auto current = MingPaiController::getMingHunAttr(soul->tableId(), levelOf(*soul));
  const std::string result = core::CustomObject::field(row, "resultitem");
  _win->updateCurr(current);
  // A result of "-1" marks the top level: the same soul fills both sides. The return skips
  // updateCost, which would fill the boxes that isTopLevel has just emptied.
  if (result == "-1") {
    _win->updateNext(current);
    _win->isTopLevel(true);
    return;
  }
  _win->isTopLevel(false);
  // The row's resultitem is the table id of the soul after the level-up, and its attributes are
  // read at level 1.
  _win->updateNext(MingPaiController::getMingHunAttr(items::ItemType::intField(row, "resultitem"), 1));
  // The held soul power as the level-up check reads it.
  auto cost = MingPaiController::getMingHunUpLevelCost(*soul);
  cost.hunliHas = _data->player()->roleInfo.hunLi;
  _win->updateCost(cost);
}

// The item count is judged by the cost last drawn, while the soul power and its need are read anew
// from the player and the table row.
void MingHunUpLevelView::upLevel(const MingPaiController::UpLevelCost& cost) {
  const items::ItemPtr soul = _selectItemMingHun;
  if (!soul) return;
  if (!cost.item.empty() && cost.item[0].numHas < cost.item[0].numNeed) {
    _view->showTip(MingPaiChaKanViewLang::ItemNotEnough(), MingPaiChaKanViewLang::AutoBack());
    return;
  }
  const auto& row = items::ItemType::getItemInfoById(soul->tableId(), levelOf(*soul));
  const int need = items::ItemType::intField(row, "needHunLi");
  if (_data->player()->roleInfo.hunLi < need) {
    _view->alert()->confirm(MingPaiChaKanViewLang::HunLiNotEnough());
    return;
  }
  // The answer comes later, so the lambda holds the soul itself: choosing another one meanwhile
  // does not change which soul is levelled up.
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(MingPaiChaKanViewLang::UpLevelMingHunConfirm(), need),
      MingPaiChaKanViewLang::Yes(), MingPaiChaKanViewLang::No(),
      [this, soul](unsigned button) {
        if (button != shell::AlertButtonType::Yes) return;
        // The soul's position is read when the player answers, not when the question is asked.
        _data->call(Mod_MingPai::MingHunLevelUp, {},
                    {soul->vectorType(), soul->vectorPos(), soul->guid(), soul->ownerGuid()});
      });
}

void MingHunUpLevelView::close() {
  // close can run before the first render, for example when no soul is selected, and then there is
  // nothing to take off centre.
  if (_win) _view->cancelCenter(MingHunUpLevel::ASSET);
  leaveWindowLayer();
}

}  // namespace fatecard
