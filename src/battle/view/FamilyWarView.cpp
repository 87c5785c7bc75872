/*
 * Configures FeatureWarView for FactionWar battles with sport art, its own loading text and a
 * self-closing window shown without the mask.
 */
#include "battle/view/FamilyWarView.h"

#include "battle/FamilyWarViewLang.h"
#include "battle/WarType.h"
#include "core/mvc/window/View.h"
#include "launcher/URI.h"

namespace battle {

FamilyWarView::FamilyWarView()
    : FeatureWarView({.kind = WarType::FactionWar,
                      .offsetKind = WarType::FactionWar,
                      .folder = [] { return launcher::URI::sportUrl(); },
                      .autoClose = true,
                      .removesMask = true,
                      .loadInfo = &FamilyWarViewLang::LOAD_INFO}) {}

void FamilyWarView::show() {
  // Runs before the base's stage check, so an open window is closed even when the new battle is
  // then refused.
  removeWar();
  SuperWarView::show();
}

}  // namespace battle

namespace core {

std::shared_ptr<battle::FamilyWarView> View::familyWar() {
  return createObject<battle::FamilyWarView>();
}

}  // namespace core
