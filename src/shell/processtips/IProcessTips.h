#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "shell/processtips/ProcessTipsRecord.h"

namespace shell {

// The progress prompt's window as its view drives it.
class IProcessTips : public core::IContent {
 public:
  // Shows or hides the window; applied again at each render.
  virtual void setVisible(bool visible) = 0;
  // The layer the window goes on.
  virtual void setOParent(platform::DisplayObjectContainerPtr parent) = 0;
  // The close button, with the prompt's kind.
  virtual void setOnClose(std::function<void(int kind)> callback) = 0;
  // The action link, with the prompt shown.
  virtual void setOnAction(std::function<void(const ProcessTipsRecordPtr&)> callback) = 0;
  // Shows the prompt in the window, on top of its layer; nothing for a missing record.
  virtual void render(const ProcessTipsRecordPtr& record) = 0;
  // Centres the window on the usable area of stageWidth × stageHeight, in the coordinates of
  // its layer (which stands at the area's offset); the other arguments are not used.
  virtual void reposition(int stageWidth, int stageHeight, int width, int height,
                          platform::Point offset) = 0;
};

}  // namespace shell
