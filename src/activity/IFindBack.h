#pragma once

#include <functional>
#include <vector>

#include "activity/FindBackItemInfo.h"
#include "core/mvc/window/IContent.h"

namespace activity {

// The find-back window as its controller reaches it.
class IFindBack : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using RowCallback = std::function<void(const FindBackItemInfoPtr&)>;

  virtual void clear() = 0;
  virtual void setOnClose(Callback callback) = 0;
  // Shows the rows of the current tab, keeping the page (clamped to the last one).
  virtual void update(const std::vector<FindBackItemInfoPtr>& list) = 0;
  virtual void setOnMoneyFindBack(RowCallback callback) = 0;
  virtual void setOnGoldFindBack(RowCallback callback) = 0;
  virtual void setOnShowReputationList(Callback callback) = 0;
  virtual void setOnShowExpList(Callback callback) = 0;
  virtual int currTab() const = 0;
};

}  // namespace activity
