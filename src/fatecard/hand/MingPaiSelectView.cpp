/*
 * Runs the card-pick window between the hand window and its layout. Entries may arrive before the
 * layout exists: they are kept here and handed over by update once the assets are loaded and
 * render has created the layout. A pick comes back through the layout's change callback, is sent
 * as a call for the shown hand's owner, and closes the window.
 */
#include "fatecard/hand/MingPaiSelectView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/hand/MingPaiChaKanView.h"
#include "fatecard/hand/MingPaiSelelct.h"
#include "fatecard/hand/MingPaiSelectViewLang.h"
#include "shell/tip/Tip.h"

namespace fatecard {

namespace {

constexpr int kChangeCard = 1;

}  // namespace

MingPaiSelectView::MingPaiSelectView() = default;
MingPaiSelectView::~MingPaiSelectView() = default;

void MingPaiSelectView::show() {
  loadAssets(
      MingPaiSelelct::ASSET, [this] { render(); }, MingPaiSelectViewLang::Loading());
}

void MingPaiSelectView::render() {
  // The layout is created and wired once; later openings reuse it.
  if (!_win) {
    _win = core::Layout::getInstance().createLayoutObject<MingPaiSelelct>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_win);
    _win->onClose([this] { close(); });
    _win->onChange([this](int cardId) { change(cardId); });
    _win->tip(&shell::Tip::getInstance());
  }
  // A repeated show while the window is on stage only refreshes its content.
  if (!inStage()) {
    _popupLayer->addView(self(), _win->content());
    _view->center(MingPaiSelelct::ASSET, _win->content());
  }
  update();
}

void MingPaiSelectView::updateCurrMingHun(std::optional<std::vector<MingPaiData::CellEntry>> cells) {
  if (cells) _currMingHunData = std::move(*cells);
  if (_win) _win->updateCurrMingHun(_currMingHunData);
}

void MingPaiSelectView::updatePaiList(std::optional<std::vector<MingPaiData::CardChoice>> cards) {
  if (cards) _paiListData = std::move(*cards);
  if (_win) _win->updatePaiList(_paiListData);
}

void MingPaiSelectView::update() {
  updateCurrMingHun();
  updatePaiList();
}

void MingPaiSelectView::change(int cardId) {
  const auto hand = _view->mingpaichakan()->md();
  // Without a shown hand there is no owner to name, so nothing is sent and the window just closes.
  if (hand) {
    _data->call(Mod_MingPai::MingPaiLevelUp, {},
                {kChangeCard, hand->owner(), -1, core::DataUtils::GUID_INVALID, cardId});
  }
  close();
}

void MingPaiSelectView::close() {
  // Centring happens in render, so there is nothing to cancel before a layout exists.
  if (_win) _view->cancelCenter(MingPaiSelelct::ASSET);
  leaveWindowLayer();
}

}  // namespace fatecard

namespace core {

std::shared_ptr<fatecard::MingPaiSelectView> View::mingpaiSelect() {
  return createObject<fatecard::MingPaiSelectView>();
}

}  // namespace core
