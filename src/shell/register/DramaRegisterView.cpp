#include "shell/register/DramaRegisterView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/InitLoadingView.h"
#include "launcher/LoginView.h"
#include "platform/core/WhileAlive.h"
#include "shell/register/DramaRegister.h"

namespace shell {

namespace {

constexpr const char* kAsset = "DramaRegister";

}  // namespace

void DramaRegisterView::setRoleIcon(const platform::DisplayObjectPtr& figure) {
  m_figure = figure;
  if (m_layout) m_layout->setRoleIcon(figure);
}

void DramaRegisterView::show() {
  if (_view->hasResource(kAsset)) {
    open();
    return;
  }
  if (m_loading) return;
  m_loading = true;
  _view->loadResources({kAsset}, std::make_shared<core::LoadResponder>(
                                     platform::whileAlive(this, [](DramaRegisterView& self) {
                                       self.m_loading = false;
                                       self.open();
                                     })));
}

void DramaRegisterView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<DramaRegister>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->setOnFinish(
        platform::whileAlive(this, [](DramaRegisterView& self) { self.finish(); }));
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  if (m_figure) m_layout->setRoleIcon(m_figure);
}

void DramaRegisterView::finish() {
  _view->getView<launcher::InitLoadingView>()->loadToolBar();
  _view->getView<launcher::LoginView>()->connectCallback();
  close();
}

void DramaRegisterView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void DramaRegisterView::clear() {
  core::Layout::getInstance().delLayoutObject<DramaRegister>();
  if (m_layout) {
    m_layout->clear();
    m_layout.reset();
  }
  _ui = {};
  m_figure.reset();
}

}  // namespace shell

namespace core {

std::shared_ptr<shell::DramaRegisterView> View::dramaRegister() {
  return createObject<shell::DramaRegisterView>();
}

}  // namespace core
