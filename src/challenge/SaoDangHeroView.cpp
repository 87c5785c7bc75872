/*
 * Runs the elite sweep as a chain of single-mission requests. onStart checks the bag, startChain
 * resets the log, and saoDangOne asks for the front mission and shuts two gates: one reopens when
 * update sees that mission's end, the other after 700 ms. Whichever reopens last lets saoDangOne
 * go on to the next mission, until the list is empty, the bag runs short or the window is closed.
 */
#include "challenge/SaoDangHeroView.h"

#include "challenge/SaoDangData.h"
#include "challenge/SaoDangHero.h"
#include "challenge/SaoDangViewLang.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"

namespace challenge {

namespace {

// Below this many free bag slots (without auto-sell) a chain asks or pauses.
constexpr int FEW_SLOTS = 3;

}  // namespace

void SaoDangHeroView::show() {
  const bool loaded = _view->hasResource(SaoDangHero::ASSET);
  open(SaoDangHero::ASSET, [this] { render(); });
  if (loaded) update();
}

void SaoDangHeroView::render() {
  if (!_saoDangHero) {
    _saoDangHero = core::Layout::getInstance().createLayoutObject<SaoDangHero>();
    _saoDangHero->setOnClose([this] { close(); });
    _saoDangHero->setOnStart([this](const Choice& choice) { onStart(choice); });
    _saoDangHero->setOnStop([this] { requstStop(); });
    _saoDangHero->setOnGotoEquip([this] {
      close();
      openForge();
    });
    _saoDangHero->setTip(&_view->tipV()->tip());
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_saoDangHero);
  }
  putOnLayer(_saoDangHero->content());
  reposition();
  update();
}

void SaoDangHeroView::reposition() {
  if (!_saoDangHero) return;
  _saoDangHero->reposition(core::Structure::minStageWidth, core::Structure::minStageHeight,
                           core::Structure::maxStageWidth, core::Structure::maxStageHeight,
                           core::Structure::stageClip());
}

void SaoDangHeroView::onStart(const Choice& choice) {
  _autoOneBackOk = true;
  _autoOneTimeOk = true;
  // Consent holds for one chain and has to be given anew. Without auto-sell, 0 free slots refuse,
  // 1 or 2 ask, and 3 start at once.
  _canSaoDang = false;
  const int space = model()->packSpace();
  if (!choice.autoSell && space == 0) {
    _view->alert()->confirm(SaoDangViewLang::PackFull());
    return;
  }
  if (!choice.autoSell && space < FEW_SLOTS) {
    _view->alert()->confirmYesOrNo(SaoDangViewLang::PackSmall(), SaoDangViewLang::Confirm(),
                                   SaoDangViewLang::Cancel(), [this, choice](unsigned button) {
                                     if (button != shell::AlertButtonType::Yes) return;
                                     _canSaoDang = true;
                                     startChain(choice);
                                   });
    return;
  }
  startChain(choice);
}

void SaoDangHeroView::startChain(const Choice& choice) {
  const auto sweep = model();
  sweep->msgListHero = {};
  // The parser derives roundIndex from this counter, so a count left from an earlier chain would
  // file the first missions under later rounds.
  sweep->_roundIndex = 0;
  sweep->roundIndex = 0;
  _tempObj = choice;
  saoDangOne();
}

void SaoDangHeroView::saoDangOne() {
  const auto sweep = model();
  // An end after 300 ms finds the time gate shut, and the timer starts the next mission at 700; an
  // end after 1200 ms starts it itself, the timer's call having returned here.
  if (!_autoOneBackOk || !_autoOneTimeOk || sweep->missionList.empty()) return;
  if (sweep->packSpace() < FEW_SLOTS && !_canSaoDang && !_tempObj.autoSell) {
    _view->showTip(SaoDangViewLang::PackNumLack());
    return;
  }
  // Shut before the request goes out, so one mission cannot be asked for twice.
  _autoOneBackOk = false;
  _autoOneTimeOk = false;
  _setTimeOutId.clear();
  _setTimeOutId.delay(
      _data->loop(),
      [this] {
        _autoOneTimeOk = true;
        saoDangOne();
      },
      PACING_MS);
  requstStart(_tempObj, sweep->missionList.front().id);
}

void SaoDangHeroView::requstStart(const Choice& choice, int missionId) {
  model()->isHeroSaoDanging = true;
  stopPractice();
  m_awaited = missionId;
  request({SaoDangData::SAODANG_REQUEST_ELITECOPYSCENE, -1, choice.autoSell ? 1 : 0, missionId, -1},
          m_update);
}

bool SaoDangHeroView::endsAwaitedMission() const {
  // The model also serves the normal sweep, so the end flag alone is not enough: the last push
  // must be an elite one and name the awaited mission. A push without a mission id does not match.
  const auto sweep = model();
  return sweep->bSaoDangEnd && m_awaited && sweep->lastMode == SaoDangData::MODE_HERO &&
         sweep->lastResId == m_awaited;
}

void SaoDangHeroView::update() {
  if (!_saoDangHero) return;
  const auto sweep = model();
  // Must come first: the log is rebuilt only while isHeroSaoDanging is set, and the branch below
  // clears it, which could leave out the mission's last award.
  _saoDangHero->updateMsg();
  if (endsAwaitedMission()) {
    sweep->isHeroSaoDanging = false;
    sweep->bSaoDangEnd = false;
    m_awaited.reset();
    if (!sweep->missionList.empty()) sweep->missionList.erase(sweep->missionList.begin());
    _autoOneBackOk = true;
    saoDangOne();
  }
  _saoDangHero->update(sweep);
  _saoDangHero->updateMonsters(sweep->missionList);
}

void SaoDangHeroView::requstStop() {
  request({SaoDangData::SAODANG_REQUEST_STOP, -1, -1, model()->missionId, -1});
}

void SaoDangHeroView::close() { requestClose(); }

void SaoDangHeroView::requestClose() {
  // With the timer gone and no mission awaited, neither the pacing nor an end still on its way can
  // start another one.
  _setTimeOutId.clear();
  m_awaited.reset();
  sendStopAndClose();
  if (_saoDangHero) _saoDangHero->clearMsg();
  const auto sweep = model();
  sweep->msgListHero = {};
  sweep->isHeroSaoDanging = false;
}

}  // namespace challenge

namespace core {

std::shared_ptr<challenge::SaoDangHeroView> View::saoDangHero() {
  return createObject<challenge::SaoDangHeroView>();
}

}  // namespace core
