#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/declarations.h"

namespace formation {

// An icon of a formation slot: a picture holder under the light, one pointer target that
// takes double-clicks. Every picture set puts the light out.
class IconBase : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "Deploy";

  explicit IconBase(std::string symbol);

  void setShine(bool on);
  bool shining() const;
  const std::string& iconUrl() const { return _iconUrl; }
  // Puts the light out; a new address replaces the picture, an empty one removes it.
  void setIconUrl(const std::string& url);
  platform::DisplayObjectPtr image() const;
  void setImage(const platform::DisplayObjectPtr& picture);
  platform::DisplayObjectContainerPtr content() const { return _spriteInstance; }
  virtual void clear();

 protected:
  void build();
  void configBaseUI() override;
  // Shows the picture of the address just stored.
  virtual void replacePicture();

  platform::DisplayObjectPtr _Shine;
  platform::SpritePtr _Icon;
  std::string _iconUrl;

 private:
  std::string m_symbol;
};

}  // namespace formation
