#pragma once

#include <functional>
#include <memory>

#include "core/mvc/window/IContent.h"
#include "items/IBox.h"
#include "platform/display/declarations.h"

namespace items {

class MCPageBox;

// The layout of the bag and the warehouse as their windows drive it.
class IPackage : public core::IContent, public IBoxPack {
 public:
  using Callback = std::function<void()>;

  virtual void setOnClose(Callback callback) = 0;
  virtual void setOnBtn1(Callback callback) = 0;
  virtual void setOnBtn2(Callback callback) = 0;
  virtual void setOnBtn3(Callback callback) = 0;
  virtual platform::DisplayObjectPtr btn1() const = 0;
  virtual platform::DisplayObjectPtr btn2() const = 0;
  virtual platform::DisplayObjectPtr btn3() const = 0;
  // The slot widget at that index, or none.
  virtual std::shared_ptr<MCPageBox> getBoxbyIndex(int index) const = 0;
  // The page the window refreshes from; it stays 0.
  virtual int CurPage() const = 0;
  virtual void setOnUseAll(Callback callback) = 0;
};

}  // namespace items
