#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace core {

// Base of layout classes: wraps one symbol instance of a loaded asset movie and forwards
// display operations to it.
class BaseSpritePane {
 public:
  BaseSpritePane() = default;
  virtual ~BaseSpritePane();
  BaseSpritePane(const BaseSpritePane&) = delete;
  BaseSpritePane& operator=(const BaseSpritePane&) = delete;

  // Instance name → the pane that wraps it; baseClear empties an entry, nothing removes one.
  static std::map<std::string, BaseSpritePane*>& SpritePools();
  // The pane owning a display object: its nearest ancestor (or itself) named in SpritePools.
  static BaseSpritePane* paneOf(const platform::DisplayObject* object);

  const platform::SpritePtr& Instance() const { return _spriteInstance; }
  // The instance's child placed under that name, or null.
  platform::DisplayObjectPtr getChild(const std::string& name) const;
  void baseClear();

  // --- Forwarded to the instance
  std::string name() const;
  void setName(const std::string& name);
  double x() const;
  void setX(double x);
  double y() const;
  void setY(double y);
  double width() const;
  double height() const;
  bool visible() const;
  // Written only when it changes.
  void setVisible(bool visible);
  void setAlpha(double alpha);
  void setMouseChildren(bool on);
  void setCacheAsBitmap(bool);
  platform::DisplayObjectPtr addChild(platform::DisplayObjectPtr child);
  platform::DisplayObjectPtr removeChild(const platform::DisplayObjectPtr& child);
  // Registers weakly unless told otherwise.
  platform::ListenerId addEventListener(const std::string& type,
                                        platform::EventDispatcher::Listener listener,
                                        bool useCapture = false, int priority = 0,
                                        bool useWeakReference = true);
  bool removeEventListener(platform::ListenerId id);

 protected:
  // Makes the instance from the class className of the loaded movie assetName ("" for
  // className), names it uniquely, enters it in SpritePools, then runs configBaseUI.
  virtual void setSpriteInstance(const std::string& className, const std::string& assetName = "");
  // Wraps a ready instance of the class className as setSpriteInstance does; a null or
  // non-sprite instance throws.
  void adoptSpriteInstance(platform::DisplayObjectPtr instance, const std::string& className);
  virtual void configBaseUI() {}

  platform::SpritePtr _spriteInstance;
  std::string _tempName;

 private:
  static int& _intanceIndex();
  platform::ListenerScope m_listeners;
};

}  // namespace core
