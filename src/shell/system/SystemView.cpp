/*
 * Shows the system menu in the popup layer and routes its buttons to other views or to the exit
 * question. show() loads the movie when it is missing and then opens; open() builds and wires a
 * layout only if none is held. Closing releases the layout, so the next opening builds a new one.
 */
#include "shell/system/SystemView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/mvc/window/ViewNames.h"
#include "core/structure/PopUp.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/customerservice/SendBugView.h"
#include "shell/setting/SettingView.h"
#include "shell/system/System.h"
#include "shell/system/SystemViewLang.h"

namespace shell {

void SystemView::show() {
  if (inStage()) {
    update();
    return;
  }
  if (_view->hasResource(ASSET)) {
    open();
  } else {
    loadAssets(
        ASSET, [this] { open(); }, SystemViewLang::Loading());
  }
}

void SystemView::open() {
  if (!m_system) {
    m_system = core::Layout::getInstance().createLayoutObject<System>();
    m_system->setOnClose([this] { close(); });
    m_system->setOnRank([this] { core::ViewNames::find(*_view, "rank")->show(); });
    m_system->setOnVip([this] { core::ViewNames::find(*_view, "vip")->show(); });
    m_system->setOnSendBug([this] { _view->sendBug()->show(); });
    m_system->setOnSetting([this] { _view->setting()->show(); });
    m_system->setOnExit([this] { askToExit(); });
  }
  // Tested apart from m_system: a layout that is held but off the stage is put back without being
  // rebuilt.
  if (!inStage()) _popupLayer->addView(self(), m_system->content());
}

void SystemView::askToExit() {
  if (!_view->hasResource("Alert") || _view->alert()->boxVisible()) return;
  // The answer may come after the menu has closed, so the handler captures the loop and not this
  // view.
  platform::Loop& loop = _view->stage()->loop();
  _view->alert()->confirmYesOrNo(SystemViewLang::ExitConfirm(), AlertViewLang::Confirm(),
                                 AlertViewLang::Cancel(), [&loop](unsigned button) {
                                   if (button != AlertButtonType::Yes) return;
                                   try {
                                     platform::Application(loop).exit(0);
                                   } catch (...) {
                                     // An exit that fails leaves the app running.
                                   }
                                 });
}

// This can run from inside the layout's own close callback, and clear() lets that layout go.
// System runs a copy of the callback for that reason.
void SystemView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void SystemView::clear() {
  core::Layout::getInstance().delLayoutObject<System>();
  // With no layout held, as on a second clear(), there is nothing more to release.
  if (m_system) {
    m_system->clear();
    m_system.reset();
  }
}

}  // namespace shell

namespace core {

std::shared_ptr<shell::SystemView> View::system() { return createObject<shell::SystemView>(); }

}  // namespace core
