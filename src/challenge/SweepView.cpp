#include "challenge/SweepView.h"

#include "core/structure/PopUp.h"

namespace challenge {

void SweepView::show() {
  if (!inStage() && _popupLayer != nullptr) _popupLayer->closeAll();
  PlaceholderView::show();
}

}  // namespace challenge
