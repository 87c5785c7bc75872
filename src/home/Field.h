#pragma once

#include <functional>
#include <memory>
#include <string>

#include "home/FieldInfo.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"

namespace ui {
class Image;
}  // namespace ui

namespace home {

// One field of the farm window: the ground (symbol "FarmFieldBase": frame 1 open, 2 locked,
// 3 unlockable) and the crop's picture, small while it grows, whole when ripe. The whole
// widget is one pointer target.
class Field : public platform::Sprite {
 public:
  using FieldCallback = std::function<void(const FieldInfoPtr&)>;

  Field(double width, double height, FieldCallback onClick);
  ~Field() override;

  void setFieldInfo(const FieldInfoPtr& info);
  const FieldInfoPtr& fieldInfo() const { return m_info; }
  // Pointer over and out, for the window's field tip.
  void setOnHover(std::function<void(Field&, bool over)> callback) {
    m_onHover = std::move(callback);
  }

  // --- Read by tests
  int groundFrame() const;
  const std::string& pictureUrl() const { return m_url; }

 private:
  void render();
  void placePicture();
  void highlight(bool on);

  double m_width;
  double m_height;
  FieldCallback m_onClick;
  std::function<void(Field&, bool)> m_onHover;
  FieldInfoPtr m_info;
  std::shared_ptr<platform::MovieClip> m_ground;
  std::shared_ptr<ui::Image> m_picture;
  std::string m_url;
  bool m_small = false;
  platform::ListenerScope m_listeners;
};

}  // namespace home
