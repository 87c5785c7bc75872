#pragma once

#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace hud {

// The HUD.
class ToolbarView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}

  // Asks the server to mute (true) or unmute the player's sound; the local sound follows the
  // server's echo, not this call.
  void soundMute(bool mute);
  // The HUD's display container.
  const platform::SpritePtr& content();
  // Lays out the screen-wide views again for the current stage size.
  void reposition();
  // The practice action: below the practice level a tip; seated, the player stands up;
  // walking, a tip; otherwise the server is asked to start practising.
  void onPractice();
  // The bag-full and crop-ripe marks of the HUD.
  void packageFull(bool value) { m_packageFull = value; }
  bool packageFull() const { return m_packageFull; }
  void cropMature(bool value) { m_cropMature = value; }
  bool cropMature() const { return m_cropMature; }

 private:
  platform::SpritePtr m_content;
  bool m_packageFull = false;
  bool m_cropMature = false;
};

}  // namespace hud
