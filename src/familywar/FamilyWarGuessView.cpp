/*
 * Connects the bet dialog to the family war model and to the server. show loads the symbol, open
 * builds and wires the layout, and refresh fills it from flag, warStep and the model's last pair,
 * so these must be set beforehand. A bet runs from the layout's callback through onGuess, which
 * checks the balance, to sendGuess, which calls the server and closes the dialog.
 */
#include "familywar/FamilyWarGuessView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "family/FamilyViewInfoView.h"
#include "familywar/FamilyWarBettingLang.h"
#include "familywar/FamilyWarData.h"
#include "familywar/FamilyWarGuess.h"
#include "familywar/Mod_FamilyWar.h"
#include "items/ItemBasicLang.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"

namespace familywar {

namespace {

// A silver stake counts in ten-thousands, as its label says.
constexpr std::int64_t kSilverUnit = 10000;

}  // namespace

FamilyWarGuessView::FamilyWarGuessView() = default;
FamilyWarGuessView::~FamilyWarGuessView() = default;

void FamilyWarGuessView::show() {
  if (inStage()) {
    refresh();
    return;
  }
  loadAssets(FamilyWarGuess::ASSET, [this] { open(); });
}

void FamilyWarGuessView::open() {
  // A layout that is still held is reused with its callbacks; only a new one needs wiring.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyWarGuess>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnGuess(
        [this](int side, int currency, int amount) { onGuess(side, currency, amount); });
    m_layout->setOnLookUp([this](int side) { onLookUp(side); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  // Asked again because show may have been called twice before the assets arrived; the later call
  // then only refreshes.
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  refresh();
}

void FamilyWarGuessView::refresh() {
  if (!m_layout) return;
  // Only a dialog opened from a guess button may bet; from a view button it just informs.
  m_layout->setCanGuess(flag == 0);
  m_layout->setStep(warStep);
  const auto& teams = _data->familyWar()->teamInfo();
  m_layout->update(teams[0], teams[1]);
}

void FamilyWarGuessView::onGuess(int side, int currency, int amount) {
  if (currency == FamilyWarGuess::SILVER) {
    // A silver amount of 50 is checked as 50 * 10000 = 500000 coins but sent as 50. The unit is 64
    // bits wide, so the product cannot overflow an int.
    if (_view->coinEnough(amount * kSilverUnit)) sendGuess(side, currency, amount);
    return;
  }
  if (!_view->ingotEnough(amount)) return;
  // The answer comes later, when this view may be gone; whileAlive hands the view in as self, and
  // the bet's numbers are captured by value.
  _view->alert()->showYesNoMsg(
      core::Lang::sprintf(FamilyWarBettingLang::ASK_GOLD(), amount, items::ItemBasicLang::Gold()),
      shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
      platform::whileAlive(this,
                           [side, currency, amount](FamilyWarGuessView& self, unsigned button) {
                             if (button == shell::AlertButtonType::Yes)
                               self.sendGuess(side, currency, amount);
                           }));
}

void FamilyWarGuessView::sendGuess(int side, int currency, int amount) {
  const auto& teams = _data->familyWar()->teamInfo();
  // The server is told the family's GUID, not the side: side 1 takes the second family, any other
  // value the first.
  _data->call(
      Mod_FamilyWar::FAMILY_WAR_GUESS, {},
      {core::Value(teams[side == 1 ? 1 : 0].guid), core::Value(currency), core::Value(amount)});
  close();
}

void FamilyWarGuessView::onLookUp(int side) {
  const auto info = _view->familyinfoview();
  info->guid = _data->familyWar()->teamInfo()[side == 1 ? 1 : 0].guid;
  info->show();
}

// Takes the window off its layer first, then drops the layout.
void FamilyWarGuessView::close() {
  leaveWindowLayer();
  clear();
}

void FamilyWarGuessView::clear() { dropLayout(m_layout); }

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyWarGuessView> View::familyWarGuess() {
  return createObject<familywar::FamilyWarGuessView>();
}

}  // namespace core
