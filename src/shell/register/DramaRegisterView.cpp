/*
 * Bridges the gap until the story layout exists: setRoleIcon() stores the figure and passes it on
 * at once if there is a layout, and opened() delivers a stored one.
 */
#include "shell/register/DramaRegisterView.h"

#include "launcher/InitLoadingView.h"
#include "launcher/LoginView.h"

namespace shell {

DramaRegisterView::DramaRegisterView() : StoryView("DramaRegister") {}

void DramaRegisterView::setRoleIcon(const platform::DisplayObjectPtr& figure) {
  m_figure = figure;
  if (layout()) layout()->setRoleIcon(figure);
}

void DramaRegisterView::opened(DramaRegister& layout) {
  if (m_figure) layout.setRoleIcon(m_figure);
}

void DramaRegisterView::finish() {
  _view->getView<launcher::InitLoadingView>()->loadToolBar();
  _view->getView<launcher::LoginView>()->connectCallback();
  // Comes last, after both login steps have been started.
  close();
}

void DramaRegisterView::clear() {
  StoryView::clear();
  m_figure.reset();
}

}  // namespace shell

namespace core {

std::shared_ptr<shell::DramaRegisterView> View::dramaRegister() {
  return createObject<shell::DramaRegisterView>();
}

}  // namespace core
