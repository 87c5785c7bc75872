#pragma once

#include <any>

namespace ui {

// A control that yields a value.
class InputField {
 public:
  virtual ~InputField() = default;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool on) = 0;
  virtual std::any getValue() const = 0;
};

}  // namespace ui
