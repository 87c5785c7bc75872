#pragma once

#include <string>

#include "ui/TxtComponent.h"

namespace ui {

// The push button: a text over a body, a light layer (pointer over) and a down layer
// (pressed), nine-slice pictures of the style's ButtonSkin fields. It dispatches nothing of
// its own; windows listen for the platform's click on it.
class Button : public TxtComponent {
 public:
  void setSize(double width, double height) override;

  // "normal", "table", "unable", "red" or "gray"; any other name draws the normal pictures
  // at the special points.
  const std::string& style() const { return _style; }
  void setStyle(const std::string& style);
  bool light() const { return _light; }
  void setLight(bool on);
  bool down() const { return _down; }
  void setDown(bool on);

  void onMouseDown(platform::Event& event);
  void onMouseUp(platform::Event& event);
  void onMouseOver(platform::Event& event);
  void onMouseOut(platform::Event& event);

  // Null for a style without that layer.
  const Slice9ImgPtr& bodyLayer() const { return _bg; }
  const Slice9ImgPtr& lightLayer() const { return _bgLight; }
  const Slice9ImgPtr& downLayer() const { return _bgDown; }

  void setDesignerParameter(const std::string& name, const std::string& value) override;

 protected:
  void init() override;
  void initSkin() override;

 private:
  void removeLayers();
  void changeStyle();

  Slice9ImgPtr _bg;
  Slice9ImgPtr _bgLight;
  Slice9ImgPtr _bgDown;
  bool _light = false;
  bool _down = false;
  std::string _style = "normal";
};

}  // namespace ui
