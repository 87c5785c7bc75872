#pragma once

#include <memory>
#include <string>

namespace core {

// The contract of every window: the key of the window layer's tables and of the focus rings.
class IView {
 public:
  virtual ~IView() = default;

  // The fully qualified class name.
  virtual std::string sign() const = 0;
  // The window is open.
  virtual bool inStage() const = 0;
  virtual bool ignoreKeyboardEvent() const = 0;
  virtual void show() = 0;
  virtual void close() = 0;
  virtual void clear() = 0;
};

using IViewPtr = std::shared_ptr<IView>;

}  // namespace core
