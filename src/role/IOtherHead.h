#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace role {

// The head card as its controller reaches it.
class IOtherHead : public core::IContent {
 public:
  using Callback = std::function<void()>;

  virtual void setOnViewInfo(Callback callback) = 0;
  virtual void setOnSendMsg(Callback callback) = 0;
  virtual void setOnFocus(Callback callback) = 0;
  // Kept; no control of the card calls it.
  virtual void setOnFlower(Callback callback) = 0;
  virtual void setName(const std::string& name) = 0;
  virtual void setLevel(std::int64_t level) = 0;
  virtual void setSendMsgVisible(bool on) = 0;
  virtual void setAddFocusVisible(bool on) = 0;
  virtual void setOnSendMail(Callback callback) = 0;
};

}  // namespace role
