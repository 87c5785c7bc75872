/*
 * Configures FeatureWarView for SuperSportWar battles and tracks whether the last show got as far
 * as starting one. show clears the flag and only start sets it, so started() is false after either
 * refusal: the self-challenge here or the base's stage check.
 */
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
                      .awardText = &SuperSportWarLang::Award,
                      .showsItemTipAfter = true}) {}

void SuperSportWarView::show() {
  m_started = false;
  // An unset defensePlayerId does not count as the own player, so the battle goes on.
  if (myself(defensePlayerId)) return;
  SuperWarView::show();
}

void SuperSportWarView::start() {
  m_started = true;
  SuperWarView::start();
}

}  // namespace battle

namespace core {

std::shared_ptr<battle::SuperSportWarView> View::superSportWar() {
  return createObject<battle::SuperSportWarView>();
}

}  // namespace core
