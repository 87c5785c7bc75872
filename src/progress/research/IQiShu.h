#pragma once

#include <functional>

#include "platform/display/declarations.h"
#include "progress/research/QiShuController.h"

namespace shell {
class ITip;
}  // namespace shell

namespace progress {

// The research window's layout as its view drives it.
class IQiShu {
 public:
  using Callback = std::function<void()>;
  using EntryCallback = std::function<void(const QiShuController::Entry&)>;

  virtual ~IQiShu() = default;
  virtual platform::DisplayObjectContainerPtr content() const = 0;
  virtual void setOnClose(Callback callback) = 0;
  virtual void setOnItemClick(EntryCallback callback) = 0;
  virtual void setOnGoto(Callback callback) = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  // The grid shows the entries in order; `_TxtNothing` shows exactly when there is none.
  virtual void update(const QiShuController::Entries& entries) = 0;
  // Every cell's action button drawn again from its entry: un-greyed, taking taps when usable.
  virtual void showAllItemBtn() = 0;
  virtual void enabledOneBtn(const QiShuController::Entry& entry, bool on) = 0;
  // Whether a science queue is free; the cells draw nothing for it.
  virtual void flashBtn(bool on) = 0;
  virtual void updateTLZ(std::int64_t count) = 0;
  virtual void updateCoolTime(int seconds) = 0;
  virtual void clear() = 0;
};

}  // namespace progress
