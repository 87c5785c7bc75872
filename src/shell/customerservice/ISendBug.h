#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"

namespace shell {

// The customer-service window's layout as its view drives it.
class ISendBug : public core::IContent {
 public:
  using SendCallback = std::function<void(int kind, const std::string& text)>;

  virtual void setOnSend(SendCallback callback) = 0;
  virtual void setOnClose(std::function<void()> callback) = 0;
  // Rebuilds the list from rows of HTML text, first row on top.
  virtual void updateMyMsg(const std::vector<std::string>& rows) = 0;
  virtual void cleanTextInput() = 0;
  virtual void setEnableBtnSend(bool on) = 0;
  virtual void setVisibleTextNone(bool on) = 0;
  // Leaves the sprite registry, removes the rows and the radio buttons' tap handlers.
  virtual void clear() = 0;
};

}  // namespace shell
