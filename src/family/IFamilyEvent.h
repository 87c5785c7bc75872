#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace family {

// The family event log as its controller reaches it.
class IFamilyEvent : public core::IContent {
 public:
  using LinkCallback = std::function<void(const std::string&)>;

  // Rebuilds the rows from the own family's events.
  virtual void update() = 0;
  // A tapped link of an event line, as its link text.
  virtual void setOnTextLink(LinkCallback callback) = 0;
};

}  // namespace family
