#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Sprite.h"

namespace ui {

// A vertical bar beside a tall content container: masks the content to the visible area
// and scrolls it by dragging the content or the handle, by the arrows and by the wheel.
// Children: "_UpBtn", "_DownBtn", "_ListBack" (track), "_ScrollBtn" (handle) and
// "_ScrollIcon" (thumb). Make it with create(); the settings are write-only.
class ScrollBar : public platform::Sprite {
 public:
  static std::shared_ptr<ScrollBar> create();
  ~ScrollBar() override;

  void setTarget(const platform::DisplayObjectContainerPtr& target);
  void setShowWidth(double width);
  void setShowHeight(double height);
  void setMainHeight(double height);
  void setTargetY(double y);
  void setShowBottom(bool on) { m_showBottom = on; }
  void setMoveNum(double extra) { m_moveNum = extra; }
  void setSpeed(int pixels) { m_speed = pixels; }
  void setVisibleScrollbar(bool on) { m_visibleScrollbar = on; }
  void setListBackAlpha(double alpha);
  void setScrollbarX(int x) { m_scrollbarX = x; }
  void setScrollbarY(int y) { m_scrollbarY = y; }
  void setMaskX(int x) { m_maskX = x; }
  void setMaskY(int y) { m_maskY = y; }
  void setLiveY(int y);

  // --- Read by windows' tests and by the bar's own layout
  const platform::DisplayObjectContainerPtr& target() const { return m_target; }
  int speed() const { return m_speed; }
  double trackHeight() const { return m_trackHeight; }
  double thumbLength() const { return m_thumbLength; }
  double travel() const { return m_travel; }
  double rate() const { return m_rate; }
  double handleY() const;
  bool dragging() const { return m_dragging; }
  const platform::DisplayObjectPtr& maskShape() const { return m_mask; }
  const platform::SpritePtr& hitLayer() const { return m_hitLayer; }

  // The grey-out filter of the arrows: a fifth of R+G+B in every colour channel.
  static const std::array<double, 20>& greyMatrix();

 private:
  ScrollBar();
  void build();
  void layout();
  void reposition();
  void removeMaskAndHit(const platform::DisplayObjectContainerPtr& target);
  void attach();
  void detach();
  void close();
  void startDrag();
  void endDrag();
  void onDragMove();
  void scrollBy(double handlePixels);
  platform::DisplayObjectPtr child(const char* name) const { return getChildByName(name); }

  platform::DisplayObjectContainerPtr m_target;
  std::optional<double> m_showWidth;
  std::optional<double> m_showHeight;
  double m_mainHeight = 0;
  bool m_mainHeightWritten = false;
  double m_restingY = 0;
  bool m_targetYWritten = false;
  bool m_tookRestingY = false;
  bool m_targetGiven = false;
  bool m_showBottom = false;
  double m_moveNum = 0;
  int m_speed = 5;
  bool m_visibleScrollbar = true;
  std::optional<int> m_scrollbarX, m_scrollbarY, m_maskX, m_maskY;

  double m_trackHeight = 0;
  double m_thumbLength = 0;
  double m_travel = 0;
  double m_rate = 0;

  bool m_attached = false;
  platform::ListenerScope m_attachListeners;  // the buttons' and the target's

  bool m_dragging = false;
  double m_dragOffset = 0;
  platform::ListenerScope m_dragListeners;  // the stage's moves and release

  platform::DisplayObjectPtr m_mask;
  platform::SpritePtr m_hitLayer;
};

}  // namespace ui
