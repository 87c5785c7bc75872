#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "ui/IDrag.h"

namespace ui {

// The one drag object: a press on a handle raises its window, and pointer moves on the stage
// move the window, kept inside the usable stage area, until the release.
class Drag : public IDrag {
 public:
  static IDrag& getInstance();

  void addTarget(const platform::DisplayObjectPtr& handle,
                 const platform::DisplayObjectPtr& window) override;
  void removeTarget(const platform::DisplayObjectPtr& handle) override;
  const Targets& targets() const override { return m_targets; }
  void setOnMouseDown(std::function<void(const platform::DisplayObjectPtr&)> fn) override {
    m_onMouseDown = std::move(fn);
  }

  // The usable stage size: width clamped to 800..1280 (at least 500 below 800), height to
  // 480..720 (at least 400 below 480).
  static int usableWidth(int stageWidth);
  static int usableHeight(int stageHeight);

 private:
  struct Press {
    std::weak_ptr<platform::DisplayObject> handle;
    std::weak_ptr<platform::DisplayObject> window;
    platform::Point windowAt;
    platform::Point pointerAt;
    platform::Point topLeft;
    platform::Point bottomRight;
    platform::Stage* stage = nullptr;
    platform::ListenerScope listeners;  // the stage's moves and release
  };

  void onPress(const platform::DisplayObjectPtr& handle);
  void onMove();
  void release();

  Targets m_targets;
  std::function<void(const platform::DisplayObjectPtr&)> m_onMouseDown;
  std::unique_ptr<Press> m_press;
};

}  // namespace ui
