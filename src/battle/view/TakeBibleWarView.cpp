/*
 * Configures FeatureWarView for TakeBibleWar battles, with art from "take_bible/" under the map
 * URL. The award line appears if either coins or reputation is nonzero, and its text is looked up
 * when the window is set up.
 */
#include "battle/view/TakeBibleWarView.h"

#include "battle/WarType.h"
#include "core/mvc/window/View.h"
#include "escort/TakeBibleWarLang.h"
#include "launcher/URI.h"

namespace battle {

TakeBibleWarView::TakeBibleWarView()
    : FeatureWarView({.kind = WarType::TakeBibleWar,
                      .offsetKind = WarType::TakeBibleWar,
                      .folder = [] { return launcher::URI::mapUrl() + "take_bible/"; },
                      .award = Award::WhenCoinOrFame,
                      .awardText = &escort::TakeBibleWarLang::Award}) {}

}  // namespace battle

namespace core {

std::shared_ptr<battle::TakeBibleWarView> View::takeBibleWar() {
  return createObject<battle::TakeBibleWarView>();
}

}  // namespace core
