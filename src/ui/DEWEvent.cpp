/*
 * Folds types foreign to the kit into "dew_event" and carries named values.
 */
#include "ui/DEWEvent.h"

namespace ui {

namespace {

std::string kitType(const std::string& type) {
  return type.starts_with("dew_") ? type : std::string(DEWEvent::EVENT);
}

}  // namespace

DEWEvent::DEWEvent(const std::string& type, bool bubbles, bool cancelable)
    : platform::Event(kitType(type), bubbles, cancelable) {
  // The given type survives here: "close" makes a "dew_event" whose "E" is "close".
  if (!type.starts_with("dew_")) _vars["E"] = type;
}

DEWEvent& DEWEvent::setVal(const std::string& name, std::any value) {
  _vars[name] = std::move(value);
  return *this;
}

std::any DEWEvent::getVal(const std::string& name) const {
  auto it = _vars.find(name);
  return it == _vars.end() ? std::any() : it->second;
}

}  // namespace ui
