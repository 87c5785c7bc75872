/*
 * Shows the help page, loading its movie first when it is not there yet. Both paths of show() meet
 * in loadComplete(), which creates the layout if needed and puts it on the popup layer. The
 * layout's close button leads back to close(), which takes the window down and drops the layout.
 */
#include "loot/dragon/DragonHelpView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "loot/DragonViewLang.h"
#include "loot/dragon/DragonHelp.h"

namespace loot {

DragonHelpView::DragonHelpView() = default;
DragonHelpView::~DragonHelpView() = default;

void DragonHelpView::show() {
  if (_view->hasResource(DragonHelp::ASSET)) {
    loadComplete();
    return;
  }
  loadAssets(DragonHelp::ASSET, [this] { loadComplete(); }, DragonViewLang::LoadAssets());
}

void DragonHelpView::loadComplete() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<DragonHelp>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->setOnClose([this] { close(); });
  }
  // A second show() while the window is up must not add it again.
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
}

void DragonHelpView::close() {
  leaveWindowLayer();
  clear();
}

void DragonHelpView::clear() { dropLayout(m_layout); }

}  // namespace loot

namespace core {

std::shared_ptr<loot::DragonHelpView> View::dragonHelp() {
  return createObject<loot::DragonHelpView>();
}

}  // namespace core
