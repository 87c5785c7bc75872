#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"

namespace fatecard {

// The pick-list dialog as its view drives it; entries carry an object the caller compares by
// identity.
class ISelectDialog : public core::IContent {
 public:
  using Object = std::shared_ptr<void>;

  virtual void onClose(std::function<void()> callback) = 0;
  virtual void onOk(std::function<void(const std::vector<Object>&)> callback) = 0;
  virtual void onRemoveCallBack(std::function<void(const Object&)> callback) = 0;
  // True when the entry was added; false when the object was listed (it is taken out) or
  // the list is full.
  virtual bool pushData(const std::string& name, const std::string& num, Object data) = 0;
  virtual void setTitle(const std::string& title) = 0;
  virtual void clear() = 0;
};

}  // namespace fatecard
