#pragma once

#include <functional>

#include "shell/paging/IPageGridItem.h"

namespace commerce {

struct RankInfo;

// A row of the ranking window's lists as the paged grid and the layout reach it; its datum
// is a RankInfo.
class IRankItem : public shell::IPageGridItem {
 public:
  using ClickCallback = std::function<void(const RankInfo&)>;

  // The row's background.
  virtual void showBg(bool on) = 0;
  // Run with the row's ranking row when the row is tapped.
  virtual void setOnClick(ClickCallback callback) = 0;
};

}  // namespace commerce
