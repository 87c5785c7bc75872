#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace ui {
class Image;
}  // namespace ui

namespace formation::dantiao {

// One picture place of the duel window (symbol "MonsterIcon"): a line-up slot (kind 0) or a
// wave monster (kind 1). The lock overlay `_locker` shows exactly while locked; `_back`
// shows the kind's frame.
class MonsterIcon : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "DanTiao";

  explicit MonsterIcon(int type = 0);
  ~MonsterIcon() override;

  int type() const { return _type; }
  bool lock() const { return _lock; }
  void setLock(bool on);
  void setFrameVisible(bool on);
  const std::optional<std::string>& icon() const { return _iconUrl; }
  // A new address replaces the picture, none removes it, the same address changes nothing.
  void setIcon(const std::optional<std::string>& url);
  std::shared_ptr<ui::Image> img() const { return _img; }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  // Removes the picture and the children and drops the filters.
  void clear();

 protected:
  void configBaseUI() override;

 private:
  int _type;
  bool _lock = false;
  std::optional<std::string> _iconUrl;
  std::shared_ptr<ui::Image> _img;
  platform::DisplayObjectPtr _locker;
  platform::MovieClipPtr _back;
};

}  // namespace formation::dantiao
