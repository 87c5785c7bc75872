/*
 * Configures FeatureWarView for MengYanWar battles, which borrow the TowerWar offset but have
 * their own art folder and loading text. The text is passed as a function, so it is looked up when
 * needed, not at construction.
 */
#include "battle/view/MengYanWarView.h"

#include "battle/WarType.h"
#include "core/mvc/window/View.h"
#include "launcher/URI.h"
#include "timedevent/MengYanViewLang.h"

namespace battle {

MengYanWarView::MengYanWarView()
    : FeatureWarView({.kind = WarType::MengYanWar,
                      .offsetKind = WarType::TowerWar,
                      .folder = [] { return launcher::URI::mapUrl() + "meng_yan/"; },
                      .showsItemTipAfter = true,
                      .loadInfo = &timedevent::MengYanViewLang::LoadWar}) {}

}  // namespace battle

namespace core {

std::shared_ptr<battle::MengYanWarView> View::mengYanWar() {
  return createObject<battle::MengYanWarView>();
}

}  // namespace core
