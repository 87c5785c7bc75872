/*
 * Connects the star-up window to the hand model and the server. show loads the assets and complete
 * builds the layout once, puts it on the pop-up layer and draws the owner's hand. Pressing the
 * star button only sends a request; the picture changes when a new-card push arrives.
 */
#include "fatecard/hand/MingPaiShengJieView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/hand/MingPaiData.h"
#include "fatecard/hand/MingPaiSelectViewLang.h"
#include "fatecard/hand/MingPaiShengJie.h"

namespace fatecard {

namespace {

constexpr int kStarUp = 0;

}  // namespace

MingPaiShengJieView::MingPaiShengJieView() : _owner(core::DataUtils::GUID_INVALID) {}
MingPaiShengJieView::~MingPaiShengJieView() = default;

void MingPaiShengJieView::show() {
  loadAssets(
      MingPaiShengJie::ASSET, [this] { complete(); }, MingPaiShengJieViewLang::LoadAssets());
}

void MingPaiShengJieView::complete() {
  // The layout, its callbacks and the data listener are made on the first load only; later
  // openings reuse them, so the listener is not registered twice.
  if (!_mingpaiStar) {
    _mingpaiStar = core::Layout::getInstance().createLayoutObject<MingPaiShengJie>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_mingpaiStar);
    _mingpaiStar->onClose([this] { close(); });
    _mingpaiStar->onStar([this] { star(); });
    m_newMingPai = core::DataListener([this] {
      // The listener stays registered after the window closes, so pushes that arrive while it is
      // off the stage are ignored.
      if (inStage()) updataInfo();
    });
    _data->patch(Mod_MingPai::newMingPai, m_newMingPai);
  }
  if (!inStage()) _popupLayer->addView(self(), _mingpaiStar->content());
  // The owner is passed on at every opening and before the draw, because the layout is kept and
  // may still hold the previous owner.
  _mingpaiStar->setMjOwnerGuid(_owner);
  updataInfo();
}

void MingPaiShengJieView::updataInfo() {
  if (_mingpaiStar) _mingpaiStar->updataInfo();
}

// The card id is read from the model at the moment of the press, so it is the owner's current
// card. With no hand, nothing is sent.
void MingPaiShengJieView::star() {
  const auto hand = MingPaiData::GetMingPaiByOwnerGUID(_owner);
  if (!hand) return;
  _data->call(Mod_MingPai::MingPaiLevelUp, {},
              {kStarUp, _owner, -1, core::DataUtils::GUID_INVALID, hand->cardId()});
}

void MingPaiShengJieView::close() { leaveWindowLayer(); }

}  // namespace fatecard

namespace core {

std::shared_ptr<fatecard::MingPaiShengJieView> View::mingpaistar() {
  return createObject<fatecard::MingPaiShengJieView>();
}

}  // namespace core
