#pragma once

#include <memory>
#include <string>

#include "core/mvc/declarations.h"
#include "platform/core/EventDispatcher.h"

namespace core {

// The base of every sub-object a registry creates: an event source by event type.
class SuperSubBase : public platform::EventDispatcher,
                     public std::enable_shared_from_this<SuperSubBase> {
 public:
  SuperSubBase() = default;
  ~SuperSubBase() override = default;

  // The fully qualified class name; keys this object's entries in the roots' lists.
  virtual std::string sign() const;
  // Called once by the registry `base` right after creating this object under the key
  // `className`, with the three roots.
  virtual void settle(const std::string& className, View* view, Controller* ctrl, Data* data,
                      SuperBase* base);
  std::string inheritError() const;
};

}  // namespace core
