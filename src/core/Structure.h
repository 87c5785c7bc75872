#pragma once

#include <memory>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace core {

class PopUp;
class View;

// The six stage layers, bottom to top bgLayer, content, popupLayer, alertLayer, tipLayer,
// mouse, and the usable area of the stage.
class Structure {
 public:
  static constexpr int minStageWidth = 800;
  static constexpr int minStageHeight = 480;
  static constexpr int maxStageWidth = 1280;
  static constexpr int maxStageHeight = 720;
  static constexpr int floorStageWidth = 500;
  static constexpr int floorStageHeight = 400;
  static constexpr std::int64_t POPUP_REPOSITION_DELAY_MS = 10;

  // The first call creates the object; later calls return it and ignore their arguments.
  static Structure& getInstance(platform::Stage* stage, View* view);
  static bool hasInstance();
  static Structure& instance();
  // Ends the object of the run (the view root that made it goes).
  static void destroyInstance();

  Structure(platform::Stage* stage, View* view);
  ~Structure();
  Structure(const Structure&) = delete;
  Structure& operator=(const Structure&) = delete;

  const platform::SpritePtr& bgLayer() const { return m_bgLayer; }
  const platform::SpritePtr& content() const { return m_content; }
  const std::shared_ptr<PopUp>& popupLayer() const { return m_popupLayer; }
  const platform::SpritePtr& alertLayer() const { return m_alertLayer; }
  const platform::SpritePtr& tipLayer() const { return m_tipLayer; }
  const platform::SpritePtr& mouse() const { return m_mouse; }
  platform::Stage* stage() const { return m_stage; }
  View* view() const { return m_view; }

  // Usable size of the single object's stage.
  static double stageWidth();
  static double stageHeight();
  static platform::Point stageOffset();
  static platform::Point stageClip();
  // The same rules for a stage of W × H pixels.
  static double stageWidthFor(int width);
  static double stageHeightFor(int height);
  static platform::Point stageOffsetFor(int width, int height);
  static platform::Point stageClipFor(int width, int height);

  // Paints the black margins around the 1280×720 area into the tip layer.
  void drawMark();
  // Moves the six layers to stageOffset; the window layer lays out again 10 ms later.
  void reposition();

 private:
  platform::Stage* m_stage;  // outlives this object
  View* m_view;              // the view root, not owned
  platform::SpritePtr m_mouse;
  platform::SpritePtr m_tipLayer;
  platform::SpritePtr m_alertLayer;
  std::shared_ptr<PopUp> m_popupLayer;
  platform::SpritePtr m_content;
  platform::SpritePtr m_bgLayer;
  platform::ListenerScope m_timeouts;
};

}  // namespace core
