#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "items/IBox.h"

namespace commerce {

// The body of a shop window: six item cells, the buy and buy-back tabs, up to six page
// markers with swipe paging, a balance line and a titled frame. It knows nothing of shops.
class IShopUI : public core::IContent, public items::IBoxPack {
 public:
  // Redraws the markers for that many pages with the page (from 0) current.
  virtual void initPage(int totalPages, int currentPage) = 0;
  // 0 the buy tab, any other value the buy-back tab; relabels every cell's button.
  virtual void setTab(int tab) = 0;
  virtual int tab() const = 0;
  virtual void setOnClose(std::function<void()> callback) = 0;
  // Runs with the page number counted from 1.
  virtual void setOnPageClick(std::function<void(int)> callback) = 0;
  virtual void setOnTabClick(std::function<void(int)> callback) = 0;
  // The balance line of a currency kind: reputation, family contribution and soul power show
  // their label and amount; any other kind hides the line.
  virtual void visblePrestige(int kind, std::int64_t amount) = 0;
  virtual void clear() = 0;
  virtual void setTitle(const std::string& title) = 0;
  // The frame's help flag: on with a text, off without; the text is not shown.
  virtual void setHelpTip(const std::string& tip,
                          const std::optional<std::string>& text = std::nullopt) = 0;
};

}  // namespace commerce
