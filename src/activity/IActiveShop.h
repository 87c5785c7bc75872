#pragma once

#include <functional>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "items/ItemBase.h"

namespace activity {

// The active-value shop window as its controller reaches it.
class IActiveShop : public core::IContent {
 public:
  virtual void setOnClose(std::function<void()> fn) = 0;
  // An exchange button: the good's slot in the shop container and its table id.
  virtual void setOnExChange(std::function<void(int slot, int tableId)> fn) = 0;
  virtual void setOnPage(std::function<void(int page)> fn) = 0;
  // The goods of the page shown, up to four; an empty place is null.
  virtual void setData(const std::vector<items::ItemPtr>& goods) = 0;
  // Marks the page button of that page.
  virtual void switchPageStatus(int page) = 0;
  virtual void activAvalue(int value) = 0;
  // Shows the first n page buttons.
  virtual void setPagenum(int pages) = 0;
};

}  // namespace activity
