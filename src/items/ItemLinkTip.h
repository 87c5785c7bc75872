#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/ListenerScope.h"

namespace platform {
class Loop;
}  // namespace platform

namespace shell {
class ITip;
}  // namespace shell

namespace items {

class ItemInfo;

// Pins the tooltip of the item that an HTML item link names (the link's text is the item's
// table id). The tip opens a moment after the tap, so that the tap itself does not close it.
class ItemLinkTip {
 public:
  static constexpr std::int64_t DELAY_MS = 10;

  ItemLinkTip();
  ~ItemLinkTip();

  void show(platform::Loop& loop, shell::ITip& tip, const std::string& link);

 private:
  std::shared_ptr<ItemInfo> m_info;
  platform::ListenerScope m_delay;
};

}  // namespace items
