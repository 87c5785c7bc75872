#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace hud {

class FunctionLinkWin;

// The queue window: while it is open the HUD's queue-link layer sits inside it, and closing
// it puts the layer back where it stood in the HUD.
class FunctionLinkWinView : public core::SubView {
 public:
  static constexpr const char* ASSET = "FunctionLink";
  // Where the layer sits in the window.
  static constexpr double LAYER_X = 40;
  static constexpr double LAYER_Y = 65;

  void show() override;
  void close() override;
  void clear() override;

  const std::shared_ptr<FunctionLinkWin>& layoutObject() const { return m_win; }

 private:
  void open();
  void returnLayer();

  std::shared_ptr<FunctionLinkWin> m_win;  // null while the window is closed
  // The layer's place in the HUD while the window holds it.
  std::weak_ptr<platform::DisplayObjectContainer> m_layerParent;
  int m_layerIndex = 0;
  double m_layerX = 0;
  double m_layerY = 0;
};

}  // namespace hud
