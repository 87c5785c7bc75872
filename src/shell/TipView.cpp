/*
 * Hands out the shared tip box, first giving it the structure's tip layer if it has none.
 */
#include "shell/TipView.h"

#include "core/Structure.h"
#include "shell/Tip.h"

namespace shell {

ITip& TipView::tip() {
  Tip& tip = Tip::getInstance();
  // Tested on each call, so a structure that is null at first can still supply the layer later.
  if (!tip.oParent() && _structure != nullptr) tip.setOParent(_structure->tipLayer());
  return tip;
}

void TipView::hide() { tip().hide(); }

}  // namespace shell
