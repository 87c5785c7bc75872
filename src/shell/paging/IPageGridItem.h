#pragma once

#include <memory>

#include "platform/display/declarations.h"

namespace shell {

// A cell of the paged grid: made by the owner's factory, reused for every page.
class IPageGridItem {
 public:
  // A datum is the owner's record; null shows the cell empty. Equal means the same record.
  using Datum = std::shared_ptr<const void>;

  virtual ~IPageGridItem() = default;
  // The cell's display container, which the grid places and shows.
  virtual platform::DisplayObjectPtr content() const = 0;
  virtual Datum data() const = 0;
  virtual void setData(Datum datum) = 0;
  // Frees the cell; called by the owner, never by the grid.
  virtual void clear() = 0;
};

using IPageGridItemPtr = std::shared_ptr<IPageGridItem>;

}  // namespace shell
