#pragma once

#include <functional>
#include <vector>

#include "core/CustomObject.h"
#include "core/mvc/window/IContent.h"

namespace progress {

class MiJiInfo;

// The daily guide window's layout as its view drives it.
class IMiJi : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using EntryCallback = std::function<void(MiJiInfo&)>;
  using TypeCallback = std::function<void(const core::CustomObject::Record&)>;

  static constexpr int MODE_MAIN = 0;
  static constexpr int MODE_EXPLAIN = 1;

  // A click on a category, with its row, after the layout lists its entries.
  virtual void setOnSelectType(TypeCallback callback) = 0;
  // A click on a tab, after the mode changed.
  virtual void setOnSetMode(Callback callback) = 0;
  // The go control of an entry, on either page.
  virtual void setOnGoTo(EntryCallback callback) = 0;
  // A click on an entry's row of the overview page.
  virtual void setOnGoToExplain(EntryCallback callback) = 0;
  virtual void setOnClose(Callback callback) = 0;
  virtual int mode() const = 0;
  // The chosen category's row, or none before the first choice.
  virtual const core::CustomObject::Record* selectType() const = 0;
  virtual void showMain(const std::vector<MiJiInfo*>& list) = 0;
  virtual void showExplain(const std::vector<MiJiInfo*>& list) = 0;
  // Chooses the first category when none is chosen and highlights the chosen one.
  virtual void selectDefault() = 0;
  // Selects the entry on the explanation page and sets the explanation mode.
  virtual void explainSelectInfo(MiJiInfo& entry) = 0;
  virtual void clear() = 0;
};

}  // namespace progress
