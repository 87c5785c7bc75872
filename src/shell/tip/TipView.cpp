/*
 * Hands out the shared Tip, first moving it to this structure's tip layer if it holds another;
 * hide() takes the same path.
 */
#include "shell/tip/TipView.h"

#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "shell/tip/Tip.h"

namespace shell {

ITip& TipView::tip() {
  Tip& tip = Tip::getInstance();
  if (_structure != nullptr && tip.oParent() != _structure->tipLayer()) {
    tip.setOParent(_structure->tipLayer());
  }
  return tip;
}

void TipView::hide() { tip().hide(); }

}  // namespace shell

namespace core {

std::shared_ptr<shell::TipView> View::tipV() { return createObject<shell::TipView>(); }

}  // namespace core
