#pragma once

#include <functional>

namespace core {
class BaseSpritePane;
class View;
}  // namespace core
namespace platform {
class ListenerScope;
}  // namespace platform

namespace family {

// The row of window tabs that the family windows share (`_tabInfo`, `_tabPerson`,
// `_tabDonate`, `_tabClifford`, `_tabRecruit`): a tap runs the tab's callback, when set.
struct FamilyTabs {
  std::function<void()> onMyFamily;
  std::function<void()> onPerson;
  std::function<void()> onDonate;
  std::function<void()> onClifford;
  std::function<void()> onRecruit;

  // Each tab opens its window of the view root: the own family, members, donation, prayer and
  // applicants windows, which stand one at a time on the window layer.
  void openWindows(core::View& view);
  // Listens to the pane's five tab clips in the scope.
  void bind(const core::BaseSpritePane& pane, platform::ListenerScope& scope);
  void clear() { *this = {}; }
};

}  // namespace family
