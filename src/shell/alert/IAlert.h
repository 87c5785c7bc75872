#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace shell {

class ITip;

// The message box's layout as windows use it. Labels, button tips, enabled flags and the
// check box apply to the next show and return to their defaults when the box hides.
class IAlert : public core::IContent {
 public:
  // Receives the code of the pressed button (AlertButtonType).
  using Callback = std::function<void(unsigned button)>;

  virtual void setOParent(platform::DisplayObjectContainerPtr layer) = 0;
  virtual void setTip(ITip* tip) = 0;
  virtual void setYesLabel(const std::string& label) = 0;
  virtual void setNoLabel(const std::string& label) = 0;
  virtual void setCancelLabel(const std::string& label) = 0;
  virtual void setYesEnabled(bool on) = 0;
  virtual void setNoEnabled(bool on) = 0;
  virtual void setCancelEnabled(bool on) = 0;
  // Empty: no hover tip on that button.
  virtual void setYesLabelTip(const std::string& tip) = 0;
  virtual void setNoLabelTip(const std::string& tip) = 0;
  virtual void setCancelLabelTip(const std::string& tip) = 0;
  virtual void setHasCheckbox(bool on) = 0;
  // The tick of the do-not-ask-again box; kept after a hide until the next show.
  virtual bool checked() const = 0;
  // Up from a show to the next hide.
  virtual bool visible() const = 0;
  virtual void show(const std::string& text, unsigned buttons = 1, Callback callback = {}) = 0;
  // Closes the box without calling the callback.
  virtual void hide() = 0;
  // Answers with the first button.
  virtual void defaultCloseEvent() = 0;
  // Stores the non-zero limits and centres the box on the stage size within them.
  virtual void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight) = 0;
};

}  // namespace shell
