/*
 * Looks up a control's look by field name, first among the skin's own fields and then along its
 * chain of fallback skins. The typed getters all go through getObj() and check the type of what it
 * returns. On a missing, empty or differently typed value they return a zero or empty result,
 * except getClass(), which throws.
 */
#include "ui/Skin.h"

#include <cmath>
#include <stdexcept>

#include "ui/ImageClass.h"
#include "ui/Log.h"

namespace ui {

// Classes are compared by address, so each skin class needs the single static SkinClass that its
// skinClass() returns.
bool SkinClass::isA(const SkinClass& other) const {
  for (const SkinClass* c = this; c; c = c->m_base) {
    if (c == &other) return true;
  }
  return false;
}

const SkinClass& Skin::skinClass() {
  static const SkinClass cls("Skin", nullptr,
                             [](SkinPtr fallback) { return std::make_shared<Skin>(fallback); });
  return cls;
}

std::optional<SkinValue> Skin::getObj(const std::string& name) const {
  auto it = m_fields.find(name);
  if (it != m_fields.end()) {
    const SkinValue& value = it->second;
    // A field declared empty ends the lookup without asking the fallback or logging an error. The
    // number 0 and a point at the origin are not empty and are returned as values.
    const bool empty =
        std::holds_alternative<std::monostate>(value) ||
        (std::holds_alternative<bool>(value) && !std::get<bool>(value)) ||
        (std::holds_alternative<std::string>(value) && std::get<std::string>(value).empty()) ||
        (std::holds_alternative<ImageClassPtr>(value) && !std::get<ImageClassPtr>(value));
    if (empty) return std::nullopt;
    return value;
  }
  if (_defaultSkin) return _defaultSkin->getObj(name);
  Log::error("No skin's property : " + name);
  return std::nullopt;
}

void Skin::declareImage(const std::string& name) { declare(name, ImageClass::forName(name)); }

double Skin::getNumber(const std::string& name) const {
  auto value = getObj(name);
  if (value && std::holds_alternative<double>(*value)) return std::get<double>(*value);
  return 0;
}

std::string Skin::getString(const std::string& name) const {
  auto value = getObj(name);
  if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(*value);
  return {};
}

std::uint32_t Skin::getColor(const std::string& name) const {
  auto value = getObj(name);
  if (!value || !std::holds_alternative<double>(*value)) return 0;
  const double v = std::get<double>(*value);
  // Accepts only whole numbers that fit 32 bits, which keeps the cast well defined: 16711680
  // becomes 0xFF0000, while -1, 1.5 and NaN give 0.
  if (v < 0 || v > 4294967295.0 || std::floor(v) != v) return 0;
  return static_cast<std::uint32_t>(v);
}

ImageClassPtr Skin::getClass(const std::string& name) const {
  auto value = getObj(name);
  if (value && std::holds_alternative<ImageClassPtr>(*value)) {
    return std::get<ImageClassPtr>(*value);
  }
  throw std::invalid_argument("No image class in the skin : " + name);
}

platform::Point Skin::getPoint(const std::string& name) const {
  auto value = getObj(name);
  if (value && std::holds_alternative<platform::Point>(*value)) {
    return std::get<platform::Point>(*value);
  }
  return {};
}

}  // namespace ui
