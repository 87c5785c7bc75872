#pragma once

#include <optional>
#include <string>
#include <variant>

#include "DevServerRun.h"
#include "platform/core/Loop.h"
#include "platform/display/BitmapData.h"
#include "ui/Image.h"

namespace apptest {

// The picture of that address has been decoded into the shared image cache.
inline bool decoded(const std::optional<std::string>& url) {
  if (!url) return false;
  const auto entry = ui::Image::cache().find(*url);
  return entry != ui::Image::cache().end() &&
         std::holds_alternative<platform::BitmapDataPtr>(entry->second);
}

// The pictures asked for so far have completed and faded in.
inline bool picturesSettled() {
  return ui::Image::queuedCompletions() == 0 && ui::Image::fading() == 0;
}

// Lets the pictures asked for so far complete and fade in.
inline bool picturesSettle(platform::Loop& loop) { return pumpUntil(loop, picturesSettled); }

}  // namespace apptest
