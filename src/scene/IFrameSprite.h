#pragma once

#include <functional>
#include <string>

#include "platform/display/declarations.h"

namespace scene {

// An animated figure drawn from frame strips.
class IFrameSprite {
 public:
  virtual ~IFrameSprite() = default;

  // The figure as a display object, for adding to a container.
  virtual platform::DisplayObjectPtr content() = 0;
  // The name line's HTML text.
  virtual void setOName(const std::string& html) = 0;
  // Advances the animation by the elapsed milliseconds.
  virtual void pass(int ms) = 0;
  // Shows the strip of sign and action from the permanent (cache true) or per-scene cache.
  // The callback runs at the next switch of the figure's strip: at once when the strip is
  // loaded, else when it completes or the figure moves on to another strip first.
  virtual void initUrl(const std::string& sign, const std::string& action,
                       std::function<void()> callback = nullptr, bool cache = true) = 0;
  // +1 faces toward larger x, -1 mirrors the body about the anchor point.
  virtual int direction() const = 0;
  virtual void setDirection(int direction) = 0;
  // Resets the figure; with recycle it waits in the reuse list.
  virtual void dispose(bool recycle = true) = 0;
};

}  // namespace scene
