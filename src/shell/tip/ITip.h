#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/declarations.h"

namespace shell {

// What a tip shows: an HTML text, a ready display object, or nothing (an empty box).
using TipContent = std::variant<std::monostate, std::string, platform::DisplayObjectPtr>;

// The hover-tip service, one for the client.
class ITip {
 public:
  virtual ~ITip() = default;

  // Registers the target with one content, replacing its registration; null throws.
  virtual void addTarget(const platform::DisplayObjectPtr& target, TipContent content = {}) = 0;
  // Several contents, shown side by side in separate boxes.
  virtual void addTargetMoreTips(const platform::DisplayObjectPtr& target,
                                 std::vector<TipContent> contents) = 0;
  // The box's left edge at position.x and its bottom edge at position.y (tip-layer space).
  virtual void addFixedTarget(const platform::DisplayObjectPtr& target, TipContent content,
                              platform::Point position, bool topBase = true) = 0;
  virtual void removeTarget(const platform::DisplayObjectPtr& target) = 0;
  virtual void updateTarget() = 0;
  virtual void hide() = 0;
  // A pinned box at the pointer, open until the next stage tap; returns its container.
  virtual platform::SpritePtr clickToOpen(TipContent content) = 0;
  virtual void hideOpened() = 0;
  // A short text that fades in above the target, rises and fades out.
  virtual void textTip(const platform::DisplayObjectPtr& target, const std::string& text,
                       std::uint32_t color = 0xFFFF00) = 0;
};

}  // namespace shell
