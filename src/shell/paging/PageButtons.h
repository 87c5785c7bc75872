#pragma once

#include <cstddef>
#include <functional>

#include "platform/display/declarations.h"

namespace shell {

// The numbered page buttons of the paged widgets: clips with frame 1 for another page,
// frame 2 for the page shown and a text child `_PageText` with the page number.
class PageButtons {
 public:
  // A page button class: makes a new button.
  using Class = std::function<platform::DisplayObjectPtr()>;

  // The symbol "BtnPage" of the "ToolBar" asset movie, which must be loaded when a button is
  // made.
  static Class defaultClass();
  // A new button of the class on frame 1, its children not taking the pointer, with a hand
  // pointer; a click on it calls onClick with the page it shows (0-based). Null when the
  // class makes nothing.
  static platform::DisplayObjectPtr make(const Class& buttonClass,
                                         std::function<void(int page)> onClick);
  // Shows page + 1, on frame 2 for the current page and frame 1 otherwise.
  static void label(platform::DisplayObject& button, int page, bool current);
  // The page (0-based) read back from the button's `_PageText`; -1 when it holds none.
  static int pageOf(const platform::DisplayObject& button);
  // Pages needed for count items at pageSize a page; 0 when a page holds nothing.
  static int pageCount(std::size_t count, int pageSize) {
    if (pageSize <= 0) return 0;
    return (static_cast<int>(count) + pageSize - 1) / pageSize;
  }
};

}  // namespace shell
