#include "familywar/FamilyWarBettingView.h"

#include "character/PlayerController.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "familywar/FamilyWarBetting.h"
#include "familywar/FamilyWarBettingViewLang.h"
#include "familywar/FamilyWarController.h"
#include "familywar/FamilyWarData.h"
#include "familywar/FamilyWarGuessView.h"
#include "familywar/Mod_FamilyWar.h"

namespace familywar {

FamilyWarBettingView::FamilyWarBettingView()
    : m_onBracket([this] { show(); }),
      m_onGuessInfo([this] { _view->familyWarGuess()->show(); }),
      m_onRecord([this] { onRecord(); }) {}
FamilyWarBettingView::~FamilyWarBettingView() = default;

void FamilyWarBettingView::hookBracket() {
  _data->cancelPatch(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO);
  _data->patch(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, m_onBracket);
}

void FamilyWarBettingView::show() {
  if (inStage()) {
    refresh();
    return;
  }
  loadAssets(
      FamilyWarBetting::ASSET, [this] { open(); }, FamilyWarBettingViewLang::LOAD_INFO());
}

void FamilyWarBettingView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyWarBetting>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnView([this](const std::string& a, const std::string& b, int flag, int step) {
      onView(a, b, flag, step);
    });
    m_layout->setOnViewRecord([this] { onViewRecord(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  refresh();
}

void FamilyWarBettingView::refresh() {
  if (!m_layout) return;
  const auto model = _data->familyWar();
  // Each later round shows once the round before it is decided.
  const BracketRound* rounds[] = {&model->teamList16(), &model->teamList8(), &model->teamList4(),
                                  &model->teamList2(), &model->teamList1()};
  const int stages[] = {model->pass16(), model->pass8(), model->pass4(), model->pass2(),
                        model->pass1()};
  for (int round = 1; round <= FamilyWarData::ROUNDS; ++round) {
    if (round > 1 && stages[round - 2] != RoundStage::DECIDED) break;
    m_layout->updateLineList(round, *rounds[round - 1], stages[round - 1]);
  }
  if (model->pass1() == RoundStage::DECIDED) m_layout->setWinner(model->winner());
}

void FamilyWarBettingView::onView(const std::string& a, const std::string& b, int flag, int step) {
  const auto guess = _view->familyWarGuess();
  guess->flag = flag;
  guess->warStep = step;
  _data->call(Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO, m_onGuessInfo,
              {core::Value(a), core::Value(b)});
}

void FamilyWarBettingView::onViewRecord() {
  _data->call(Mod_FamilyWar::FAMILY_WAR_RECORD, m_onRecord,
              {core::Value(_ctrl->playerCtrl()->playerId())});
}

void FamilyWarBettingView::onRecord() {
  if (m_layout) m_layout->updateBettingRecord(_ctrl->familyWarCtrl()->bettingRecord());
}

void FamilyWarBettingView::close() {
  _data->cancelPatch(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, m_onBracket);
  leaveWindowLayer();
  clear();
  const auto guess = _view->familyWarGuess();
  if (guess->inStage()) guess->close();
}

void FamilyWarBettingView::clear() { dropLayout(m_layout); }

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyWarBettingView> View::familyWarBetting() {
  return createObject<familywar::FamilyWarBettingView>();
}

}  // namespace core
