#pragma once

#include <functional>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "progress/HeLuoInfo.h"

namespace shell {
class ITip;
}  // namespace shell

namespace progress {

// The goal window's layout as its view drives it.
class IHeLuo : public core::IContent {
 public:
  virtual void setTip(shell::ITip* tip) = 0;
  virtual void setOnClose(std::function<void()> callback) = 0;
  // The claim button.
  virtual void setOnGet(std::function<void()> callback) = 0;
  // One row for each opened goal; the current goal becomes the selection.
  virtual void updateList(const std::vector<HeLuoInfo>& list) = 0;
  // While a claim waits for the server's answer the claim button stays greyed.
  virtual void setClaimPending(bool pending) = 0;
  virtual void clear() = 0;
};

}  // namespace progress
