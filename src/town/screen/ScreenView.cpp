#include "town/screen/ScreenView.h"

#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/Sprite.h"

namespace town {

void ScreenView::show() {
  if (m_screen) return;
  m_screen = std::make_shared<platform::Sprite>();
  _structure->content()->addChild(m_screen);
  const auto hud = _view->toolbar();
  hud->init();
  m_screen->addChild(hud->content());
  hud->reposition();
  // The HUD shows what the player's data already holds; later details refresh it.
  hud->updatePlayerData();
}

}  // namespace town

namespace core {

std::shared_ptr<town::ScreenView> View::screen() { return createObject<town::ScreenView>(); }

}  // namespace core
