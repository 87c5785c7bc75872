#include "launcher/InitLoadingView.h"

#include "core/Structure.h"
#include "core/mvc/Layout.h"
#include "core/mvc/LoadResponder.h"
#include "core/mvc/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "launcher/InitLoading.h"
#include "launcher/InitLoadingViewLang.h"
#include "launcher/ServerType.h"
#include "platform/display/Stage.h"

namespace launcher {

const std::vector<std::string>& InitLoadingView::toolbarSet() {
  static const std::vector<std::string> names = {"ToolBar",  "PanelLoading", "Map", "Chat",
                                                 "Template", "MaJiang",      "Font"};
  return names;
}

void InitLoadingView::show() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<InitLoading>();
    m_layout->setTip(m_hasPendingTip ? m_pendingTip : InitLoadingViewLang::Tip());
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  _popupLayer->addView(self(), m_layout->content());
  loading("");
}

void InitLoadingView::loading(const std::string&, int progress, int fileLoading, int fileTotal,
                              const std::string& mbps) {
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
  if (_view != nullptr) _view->stage()->setMouseChildren(true);
  reposition(false);
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
}

void InitLoadingView::showInitLoading() {
  if (m_layout && _popupLayer != nullptr) _popupLayer->addView(self(), m_layout->content());
}

void InitLoadingView::loadToolBarSet(std::function<void()> done) {
  std::weak_ptr<core::SuperSubBase> weak = shared_from_this();
  auto progress = [weak](const std::string& name, int percent, int index, int count,
                         const std::string& speed) {
    if (auto self = std::dynamic_pointer_cast<InitLoadingView>(weak.lock())) {
      self->loading(name, percent, index, count, speed);
    }
  };
  _view->loadResources(toolbarSet(),
                       std::make_shared<core::LoadResponder>(std::move(done), progress));
}

void InitLoadingView::loadRegister() {
  std::weak_ptr<core::SuperSubBase> weak = shared_from_this();
  const auto view = [weak] { return std::dynamic_pointer_cast<InitLoadingView>(weak.lock()); };
  auto progress = [view](const std::string& name, int percent, int index, int count,
                         const std::string& speed) {
    if (auto self = view()) self->loading(name, percent, index, count, speed);
  };
  auto loaded = [view] {
    const auto self = view();
    if (!self) return;
    if (self->openRegister) self->openRegister();
    self->close();
    // Its completion may come after the scene info of the second toolbar load; starting
    // from here too keeps the game from waiting for ever (startGame runs once).
    self->loadToolBarSet([view] {
      if (const auto again = view()) {
        again->m_toolbarLoaded = true;
        again->startGame();
      }
    });
  };
  _view->loadResources({"Register"}, std::make_shared<core::LoadResponder>(loaded, progress));
}

void InitLoadingView::loadToolBar() {
  std::weak_ptr<core::SuperSubBase> weak = shared_from_this();
  loadToolBarSet([weak] {
    if (auto self = std::dynamic_pointer_cast<InitLoadingView>(weak.lock())) self->startGame();
  });
}

void InitLoadingView::startGame() {
  if (!ready || m_started) return;
  m_started = true;
  ServerType::formatServerData(*_view);
  _view->enterGame();
}

}  // namespace launcher
