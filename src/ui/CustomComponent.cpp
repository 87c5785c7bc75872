/*
 * Runs the construction sequence of a control and applies its size and skin. The logical size
 * taken in construct is what initSkin passes on again at a later skin change, so a control keeps
 * its size when it is reskinned.
 */
#include "ui/CustomComponent.h"

#include <charconv>

#include "ui/Skin.h"
#include "ui/SkinManager.h"

namespace ui {

void CustomComponent::construct(const platform::PlacedInstance& placed) {
  if (placed.placed) placed.adoptInto(*this);
  if (auto floor = getChildByName("_floor")) floor->setVisible(false);
  // Read while the placed scale still applies; the scale resets below would otherwise lose it.
  _width = width();
  _height = height();
  setScaleX(1);
  setScaleY(1);
  init();
  if (!_skin) _skin = _defaultSkinClass ? _defaultSkinClass->create() : Skin::skinClass().create();
  SkinManager::addComponent(std::static_pointer_cast<CustomComponent>(shared_from_this()));
  initSkin();
  constructed();
}

void CustomComponent::initSkin() { setSize(_width, _height); }

void CustomComponent::setSize(double width, double height) {
  _width = width;
  _height = height;
  if (auto floor = getChildByName("_floor")) {
    floor->setWidth(width);
    floor->setHeight(height);
  }
}

void CustomComponent::onChangeSkin(DEWEvent&) {
  _skin = SkinManager::getSkin();
  initSkin();
}

void CustomComponent::setDesignerParameter(const std::string&, const std::string&) {}

bool CustomComponent::parseBool(const std::string& value) { return value == "true"; }

double CustomComponent::parseNumber(const std::string& value) {
  // The whole text has to be a number: "12.5" gives 12.5, while "12px" and an empty text give 0.
  double result = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, result);
  return ec == std::errc() && ptr == end ? result : 0;
}

}  // namespace ui
