#pragma once

#include <optional>
#include <string>

#include "platform/display/declarations.h"

namespace shell {

// The pop-up notice's layout.
class ITip2 {
 public:
  virtual ~ITip2() = default;

  virtual void setOParent(platform::DisplayObjectContainerPtr layer) = 0;
  // No content shows the default content text; an empty one an empty line.
  virtual void show(const std::string& title, const std::optional<std::string>& content,
                    int type) = 0;
  virtual void hide() = 0;
  // Centres the notice on an area of width × height, now and at each show.
  virtual void reposition(double width, double height) = 0;
};

}  // namespace shell
