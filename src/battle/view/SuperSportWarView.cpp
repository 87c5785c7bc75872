#include "battle/view/SuperSportWarView.h"

#include "battle/SuperSportWarLang.h"
#include "battle/WarType.h"
#include "core/mvc/window/View.h"
#include "launcher/URI.h"

namespace battle {

SuperSportWarView::SuperSportWarView()
    : FeatureWarView({.kind = WarType::SuperSportWar,
                      .offsetKind = WarType::SuperSportWar,
                      .folder = [] { return launcher::URI::sportUrl(); },
                      .removesMask = true,
                      .award = Award::WhenCoin,
                      .awardText = &SuperSportWarLang::Award}) {}

void SuperSportWarView::show() {
  if (myself(defensePlayerId)) return;
  SuperWarView::show();
}

}  // namespace battle

namespace core {

std::shared_ptr<battle::SuperSportWarView> View::superSportWar() {
  return createObject<battle::SuperSportWarView>();
}

}  // namespace core
