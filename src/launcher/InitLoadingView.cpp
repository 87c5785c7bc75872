/*
 * Shows start-up progress and drives the loads that end in entering the game. Load reports arrive
 * through progressOn(), pass through loading(), which formats them, and reach the layout in
 * loadingWithOutDetail(). Both loading routes, loadRegister() and loadToolBar(), finish by calling
 * startGame(), which acts only when ready is set and only once. Callbacks are bound with
 * whileAlive because loads and message boxes can finish after this view has gone.
 */
#include "launcher/InitLoadingView.h"

#include "core/Structure.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "launcher/ClientAndroid.h"
#include "launcher/InitLoading.h"
#include "launcher/InitLoadingViewLang.h"
#include "launcher/ServerType.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Stage.h"
#include "shell/alert/AlertView.h"

namespace launcher {

namespace {

// The loads' progress on the loading window, while the view lives.
core::LoadResponder::Progress progressOn(InitLoadingView* view) {
  return platform::whileAlive(
      view, [](InitLoadingView& self, const std::string& name, int percent, int index, int count,
               const std::string& speed) { self.loading(name, percent, index, count, speed); });
}

}  // namespace

const std::vector<std::string>& InitLoadingView::toolbarSet() {
  static const std::vector<std::string> names = {"ToolBar",  "PanelLoading", "Map", "Chat",
                                                 "Template", "MaJiang",      "Font"};
  return names;
}

void InitLoadingView::show() {
  // The layout is built on the first show and reused later, so a repeated show keeps the current
  // hint line but resets the progress to 0 percent.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<InitLoading>();
    // The flag, not the text, marks a pending hint, so a hint deliberately set to empty still
    // replaces the default.
    m_layout->setTip(m_hasPendingTip ? m_pendingTip : InitLoadingViewLang::Tip());
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  _popupLayer->addView(self(), m_layout->content());
  loading("");
}

void InitLoadingView::loading(const std::string&, int progress, int fileLoading, int fileTotal,
                              const std::string& mbps) {
  // The file index counts from 0 and the text from 1: progress 40, index 2 and total 7 fill in
  // file 3 of 7 at 40 percent.
  const std::string text = core::Lang::sprintf(InitLoadingViewLang::Loading(), fileLoading + 1,
                                               fileTotal, progress, mbps);
  loadingWithOutDetail(text, progress);
}

void InitLoadingView::loadingWithOutDetail(const std::string& info, int progress) {
  if (m_layout) m_layout->render(info, progress);
  reposition(false);
}

void InitLoadingView::setTip(const std::string& text) {
  if (m_layout) {
    m_layout->setTip(text);
  } else {
    m_pendingTip = text;
    m_hasPendingTip = true;
  }
}

void InitLoadingView::reposition(bool) {
  if (inStage() && _structure != nullptr) _structure->reposition();
}

void InitLoadingView::close() {
  // Mouse input is restored on the whole stage, not just on this window.
  if (_view != nullptr) _view->stage()->setMouseChildren(true);
  reposition(false);
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
}

void InitLoadingView::showInitLoading() {
  if (m_layout && _popupLayer != nullptr) _popupLayer->addView(self(), m_layout->content());
}

void InitLoadingView::loadToolBarSet(std::function<void()> done) {
  _view->loadResources(toolbarSet(),
                       std::make_shared<core::LoadResponder>(std::move(done), progressOn(this)));
}

void InitLoadingView::loadRegister() {
  auto loaded = platform::whileAlive(this, [](InitLoadingView& self) {
    // The creation window is opened before this screen closes, and the toolbar set is requested
    // last, so that load runs behind the new window.
    if (self.openRegister) self.openRegister();
    self.close();
    // Its completion may come after the scene info of the second toolbar load; starting
    // from here too keeps the game from waiting for ever (startGame runs once).
    self.loadToolBarSet(platform::whileAlive(&self, [](InitLoadingView& again) {
      again.m_toolbarLoaded = true;
      again.startGame();
    }));
  });
  // A creation movie that cannot load leaves the screen at its last percentage: the message
  // box says so and its button tries again.
  auto failed = platform::whileAlive(this, [](InitLoadingView& self, const std::string&) {
    // The retry repeats the whole loadRegister(), with fresh completion, progress and failure
    // callbacks. Neither openRegister nor close() has run at this point.
    self._view->alert()->confirm(ClientAndroid::NETWORK_ERROR,
                                 platform::whileAlive(&self, [](InitLoadingView& again, unsigned) {
                                   again.loadRegister();
                                 }));
  });
  _view->loadResources({"Register"},
                       std::make_shared<core::LoadResponder>(loaded, progressOn(this), failed));
}

void InitLoadingView::loadToolBar() {
  loadToolBarSet(platform::whileAlive(this, [](InitLoadingView& self) { self.startGame(); }));
}

void InitLoadingView::startGame() {
  // A call that comes before ready is set changes nothing, so a later call can still start the
  // game.
  if (!ready || m_started) return;
  // Set before the calls below, so a startGame() made from within them returns at once.
  m_started = true;
  // The server data is prepared before enterGame() builds on it.
  ServerType::formatServerData(*_view);
  _view->enterGame();
}

}  // namespace launcher
