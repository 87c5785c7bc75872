#pragma once

#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/Bitmap.h"
#include "ui/BaseComponent.h"

namespace ui {

// A skin picture centred in a box, with a hover and a pressed picture for the interactive
// types. Its width and height are the extent of its pictures, not the box.
class Symbol : public BaseComponent {
 public:
  static constexpr const char* TITLE = "TITLE";
  static constexpr const char* CLOSE = "CLOSE";
  static constexpr const char* HELP = "HELP";
  static constexpr const char* CIRCLE = "CIRCLE";
  static constexpr const char* CLOSE_FULL = "CLOSE_FULL";
  static constexpr const char* TITLE_FULL = "TITLE_FULL";

  Symbol();

  const std::string& type() const { return _type; }
  // Re-applies the skin also when the type is unchanged. A type whose pictures no skin
  // holds raises the skin's error.
  void setType(const std::string& type);
  void setSize(double width, double height) override;

  const platform::BitmapPtr& image() const { return img; }
  const platform::BitmapPtr& imageLight() const { return imgLight; }
  const platform::BitmapPtr& imageDown() const { return imgDown; }
  bool reactsToMouse() const { return !m_stateListeners.empty(); }

 protected:
  void init() override;
  void initSkin() override;
  void constructed() override;

 private:
  void removeStateListeners();
  void addStateListeners();

  std::string _type = TITLE;
  platform::BitmapPtr img;
  platform::BitmapPtr imgLight;
  platform::BitmapPtr imgDown;
  platform::ListenerScope m_stateListeners;
};

}  // namespace ui
