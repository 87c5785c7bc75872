/*
 * Connects the five shared tab clips to five callbacks, which openWindows fills with calls into
 * the family windows. The two steps are independent, since a tap looks up its callback only when
 * it happens.
 */
#include "family/FamilyTabs.h"

#include <utility>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/View.h"
#include "family/FamilyPersonView.h"
#include "family/MyFamilyView.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/MouseEvent.h"
#include "ui/SymbolParts.h"

namespace family {

void FamilyTabs::openWindows(core::View& view) {
  // Holds the view by reference, so the view must outlive these callbacks. The window is looked up
  // at each tap.
  onMyFamily = [&view] { view.myFamily()->show(); };
  onPerson = [&view] { view.familyPerson()->show(); };
  onDonate = [&view] { view.myFamily()->onDonate(); };
  onClifford = [&view] { view.myFamily()->onClifford(); };
  onRecruit = [&view] { view.myFamily()->onRecruit(); };
}

void FamilyTabs::bind(const core::BaseSpritePane& pane, platform::ListenerScope& scope) {
  // Pairs clip names with members, not with the functions in them, so a callback set or cleared
  // after bind still counts. The listeners keep this object's address, so it must stay in place
  // while the scope listens.
  static const std::pair<const char*, std::function<void()> FamilyTabs::*> kTabs[] = {
      {"_tabInfo", &FamilyTabs::onMyFamily},
      {"_tabPerson", &FamilyTabs::onPerson},
      {"_tabDonate", &FamilyTabs::onDonate},
      {"_tabClifford", &FamilyTabs::onClifford},
      {"_tabRecruit", &FamilyTabs::onRecruit}};
  for (const auto& [name, callback] : kTabs) {
    scope.listen(*ui::requirePart(pane, name), platform::MouseEvent::CLICK,
                 [this, callback = callback](platform::Event&) {
                   // A copy: the tab's window may close and release this one.
                   if (const std::function<void()> run = this->*callback) run();
                 });
  }
}

}  // namespace family
