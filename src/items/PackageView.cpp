#include "items/PackageView.h"
#include "core/mvc/View.h"

#include "core/structure/PopUp.h"
#include "platform/display/Sprite.h"

namespace items {

void PackageView::show() {
  if (inStage()) return;
  if (!m_content) m_content = std::make_shared<platform::Sprite>();
  _popupLayer->addView(self(), m_content);
}

void PackageView::close() { _popupLayer->closeView(*this); }

}  // namespace items

namespace core {

std::shared_ptr<items::PackageView> View::pack() { return createObject<items::PackageView>(); }

}  // namespace core
