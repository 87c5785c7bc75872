#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {
class Image;
}

namespace formation {

// An icon of the formation window's unit or skill list, also used as a drag picture: a
// picture holder over the symbol's frame, lit while pressed unless locked. It shows state
// only; presses and drags mean something to the window alone.
class DeployIconBase : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "Deploy";
  static constexpr int KIND_UNIT = 0;
  static constexpr int KIND_SKILL = 1;

  DeployIconBase(std::string symbol, int kind);

  int kind() const { return m_kind; }

  bool lock() const { return _lock; }
  // On a change: stored, and take follows it.
  virtual void setLock(bool value);
  // True puts the picture at the big drag placement.
  void setShowBigImage(bool value);
  virtual bool take() const;
  virtual void setTake(bool value);
  bool hang() const;
  void setHang(bool value);
  // Whether the frame border shows.
  bool frameVisible() const;
  virtual void setFrameVisible(bool value);
  const std::string& iconUrl() const { return _iconUrl; }
  // A new address replaces the picture; an empty one removes it.
  void setIconUrl(const std::string& url);
  platform::DisplayObjectPtr image() const;
  void setImage(const platform::DisplayObjectPtr& picture);
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  virtual void clear();

 protected:
  void build();
  void configBaseUI() override;
  void onDown();
  void onUp();
  // Lets go of a picture that leaves the holder.
  virtual void dispose(ui::Image& picture) const = 0;
  // The go button follows take and the frame, though it is never on the icon.
  void updateGo();
  // The subclasses' common end of clear: no picture, no children, no symbol.
  void releaseSymbol();

  platform::DisplayObjectPtr _Shine;
  platform::SpritePtr _Icon;
  platform::DisplayObjectPtr _take;
  platform::DisplayObjectPtr _hang;
  platform::DisplayObjectPtr _border;
  platform::DisplayObjectPtr _back;
  platform::DisplayObjectPtr _go;
  bool _lock = false;
  bool _showBigImage = false;
  bool _taken = false;
  bool _frameShown = true;
  std::string _iconUrl;

 private:
  std::string m_symbol;
  int m_kind;
  platform::ListenerScope m_press;
};

}  // namespace formation
