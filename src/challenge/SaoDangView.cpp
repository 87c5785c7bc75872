/*
 * Drives the sweep window from opening to stop. show() loads the movie if needed, and render()
 * builds the layout once, puts it on the layer and redraws it from the model. The layout's buttons
 * come back here as callbacks: a start passes the pack check in onStart() and the checks in
 * requstStart() before a request goes out, while leaving passes confirmStop(). Update pushes enter
 * through reopen(), which uses _canClearMsg to tell show() to keep the log.
 */
#include "challenge/SaoDangView.h"

#include "challenge/Mod_SaoDang.h"
#include "challenge/SaoDang.h"
#include "challenge/SaoDangData.h"
#include "challenge/SaoDangViewLang.h"
#include "character/Mod_Player.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"

namespace challenge {

void SaoDangView::init() {
  // A view root without a data root (tests of the view root alone) has nothing to follow.
  if (_data == nullptr) return;
  // The listener is made once and kept, so later calls patch the same object instead of a new one.
  if (!m_reopen) {
    m_reopen = core::DataListener(
        platform::whileAlive(this, [](SaoDangView& self) { self.reopen(); }));
  }
  _data->patch(Mod_SaoDang::SAO_DANG_UPDATE, m_reopen);
}

void SaoDangView::reopen() {
  // Without this test, an update arriving after the sweep has ended would bring back a window the
  // player has closed.
  if (!model()->isSaoDanging) return;
  _canClearMsg = false;
  show();
}

void SaoDangView::show() {
  if (!_view->hasResource(SaoDang::ASSET)) {
    open(SaoDang::ASSET, [this] { render(); });
    return;
  }
  render();
  // The flag holds for one opening: a re-opening from an update finds it false, sets it back to
  // true and leaves the log alone. The next ordinary show() then empties both the rows and the
  // model's list, and redraws.
  if (!_canClearMsg) {
    _canClearMsg = true;
    return;
  }
  _saoDang->clearMsg();
  model()->msgList = {};
  update();
}

void SaoDangView::render() {
  // Callbacks and the player-detail listener are attached only when the layout is first made;
  // later openings reuse it and just place and redraw it.
  if (!_saoDang) {
    _saoDang = core::Layout::getInstance().createLayoutObject<SaoDang>();
    _saoDang->setOnClose([this] { close(); });
    _saoDang->setOnStart([this](const Choice& choice) { onStart(choice); });
    _saoDang->setOnStop([this] { requstStop(); });
    _saoDang->setOnGotoEquip([this] { gotoEquip(); });
    _saoDang->setTip(&_view->tipV()->tip());
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_saoDang);
    _data->patch(character::Mod_Player::Get_Player_Detail, m_update);
  }
  putOnLayer(_saoDang->content());
  reposition();
  update();
}

void SaoDangView::reposition() {
  if (!_saoDang) return;
  _saoDang->reposition(core::Structure::minStageWidth, core::Structure::minStageHeight,
                       core::Structure::maxStageWidth, core::Structure::maxStageHeight,
                       core::Structure::stageClip());
}

void SaoDangView::update() {
  // Does nothing until render() has built the layout.
  if (!_saoDang) return;
  _saoDang->update(model());
  _saoDang->updateMsg();
}

// Pack space matters only without auto-sell: 0 free places refuses the start, 1 or 2 asks first,
// and 3 or more goes straight on. With auto-sell even a full pack starts.
void SaoDangView::onStart(const Choice& choice) {
  const int space = model()->packSpace();
  if (!choice.autoSell && space == 0) {
    _view->alert()->confirm(SaoDangViewLang::PackFull());
    return;
  }
  if (!choice.autoSell && space < 3) {
    // The choice is captured by value because the answer comes after the caller's reference may
    // have ended.
    _view->alert()->confirmYesOrNo(SaoDangViewLang::PackSmall(), SaoDangViewLang::Confirm(),
                                   SaoDangViewLang::Cancel(), [this, choice](unsigned button) {
                                     if (button == shell::AlertButtonType::Yes) requstStart(choice);
                                   });
    return;
  }
  requstStart(choice);
}

void SaoDangView::requstStart(const Choice& choice) {
  const auto sweep = model();
  // A count of 0 is refused only in the timed mode; the "all" mode doesn't use the count.
  if (choice.mode == SaoDangData::SAODANG_MODE_TIME && choice.times == 0) {
    _view->showTip(SaoDangViewLang::NoTimes(), SaoDangViewLang::AutoBack());
    return;
  }
  if (!sweep->checkActionPointEnough(choice.mode, choice.times)) {
    _view->showTip(SaoDangViewLang::NoAction(), SaoDangViewLang::AutoBack());
    return;
  }
  // The old log is dropped only after both checks have passed, so a refused start leaves it on
  // show.
  sweep->msgList = {};
  stopPractice();
  const bool all = choice.mode == SaoDangData::SAODANG_MODE_ALL;
  // The second field carries either the "all" mode value or the number of rounds, the third the
  // auto-sell choice as 1 or 0. The reply runs update() through m_update.
  request({SaoDangData::SAODANG_REQUEST_BEGIN, all ? SaoDangData::SAODANG_MODE_ALL : choice.times,
           choice.autoSell ? 1 : 0, sweep->missionId, -1},
          m_update);
}

void SaoDangView::requstStop() {
  request({SaoDangData::SAODANG_REQUEST_STOP, -1, -1, model()->missionId, -1});
}

void SaoDangView::close() {
  confirmStop([this] { requestClose(); });
}

void SaoDangView::requestClose() { sendStopAndClose(); }

void SaoDangView::gotoEquip() {
  // The sweep window leaves the layer before the forge opens, and a player who declines the
  // question gets neither step.
  confirmStop([this] {
    requestClose();
    openForge();
  });
}

// An idle sweep runs next before this returns; a running one runs it later, and only on Yes. Any
// other answer drops it and the sweep goes on.
void SaoDangView::confirmStop(std::function<void()> next) {
  if (!model()->isSaoDanging) {
    next();
    return;
  }
  _view->alert()->confirmYesOrNo(SaoDangViewLang::SaoDaoClose(), SaoDangViewLang::Confirm(),
                                 SaoDangViewLang::Cancel(), [next](unsigned button) {
                                   if (button == shell::AlertButtonType::Yes) next();
                                 });
}

}  // namespace challenge

namespace core {

std::shared_ptr<challenge::SaoDangView> View::saoDang() {
  return createObject<challenge::SaoDangView>();
}

}  // namespace core
