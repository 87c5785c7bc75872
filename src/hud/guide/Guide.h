#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "hud/guide/IGuide.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/TextFormat.h"
#include "platform/text/declarations.h"

namespace hud {

// The base of the tutorial's bubbles: an instance of a symbol of the "Guide" movie, named
// "Guide_Arrow", with its text field on top and an arrow picture the subclass places. While it
// has a direction and sits in a container it bobs, one pixel every second frame, over seven
// pixels and back.
class Guide : public core::BaseSpritePane, public IGuide {
 public:
  static constexpr const char* LR = "LR";
  static constexpr const char* TB = "TB";
  static constexpr const char* Left = "left";
  static constexpr const char* Right = "right";
  static constexpr const char* Top = "top";
  static constexpr const char* Bottom = "bottom";
  static constexpr const char* ASSET = "Guide";
  static constexpr const char* NAME = "Guide_Arrow";
  static constexpr double TEXT_WIDTH = 139;

  explicit Guide(const std::string& symbol);

  platform::SpritePtr content() const override { return _spriteInstance; }
  void setText(const std::string&) override {}
  void setDir(const std::string&) override {}
  void setX(double x) override { BaseSpritePane::setX(x); }
  void setY(double y) override { BaseSpritePane::setY(y); }
  void setOnClick(std::function<void()> callback) override { m_onClick = std::move(callback); }
  const std::function<void()>& onClick() const { return m_onClick; }
  void clear() override;
  int logicid() const override { return m_logicid; }
  void setLogicid(int id) override { m_logicid = id; }
  int id() const override { return m_id; }
  void setId(int id) override { m_id = id; }
  const platform::DisplayObjectPtr& specialObj() const override { return m_specialObj; }
  void setSpecialObj(platform::DisplayObjectPtr object) override {
    m_specialObj = std::move(object);
  }

  // The offset moved so far along the bobbing axis.
  int offset() const { return m_offset; }

 protected:
  void configBaseUI() override;
  // The arrow picture of that bitmap class, put below everything else of the symbol.
  void placeArrow(const std::string& bitmapClass);
  // The bubble text's format: the game font, bold, centred, no leading.
  static platform::TextFormat infoFormat();
  // Which axis the bubble bobs on.
  virtual bool bobsInX() const = 0;

  platform::TextFieldPtr _Info;
  platform::BitmapPtr m_arrow;
  std::string m_text;
  std::string m_dir;

 private:
  void bob();

  int m_skip = 0;
  bool m_forward = true;
  int m_offset = 0;
  std::function<void()> m_onClick;
  int m_logicid = 0;
  int m_id = 0;
  platform::DisplayObjectPtr m_specialObj;
  platform::ListenerScope m_frames;
};

}  // namespace hud
