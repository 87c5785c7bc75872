#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace shell {

class ITip;

// The character creation window as its view drives it.
class IRegister : public core::IContent {
 public:
  using StartCallback = std::function<void(const std::string& name, int roleId)>;

  // Called with a name that passed the checks and the chosen role's byte.
  virtual void setOnStart(StartCallback callback) = 0;
  // Shows the text as the error and makes the start control tappable again.
  virtual void error(const std::string& text) = 0;
  // The stage bounds are kept, not used.
  virtual void init(int minWidth, int minHeight, int maxWidth, int maxHeight) = 0;
  virtual void clear() = 0;
  // The clip of role figures; its first child is the figure on show.
  virtual platform::MovieClipPtr list() const = 0;
  // The window shows no hover tips.
  virtual void setTip(ITip*) {}
};

}  // namespace shell
