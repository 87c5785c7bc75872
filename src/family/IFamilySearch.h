#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/IContent.h"

namespace family {

class FamilyItem;

// The family list window as its controller reaches it.
class IFamilySearch : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using GuidCallback = std::function<void(const std::string&)>;
  using TextCallback = std::function<void(const std::string&)>;

  virtual void setOnClose(Callback callback) = 0;
  // A row's apply and view buttons, with the row's family GUID.
  virtual void setJoinClick(GuidCallback callback) = 0;
  virtual void setViewClick(GuidCallback callback) = 0;
  // The search button, with the search field's text.
  virtual void setSearch(TextCallback callback) = 0;
  virtual void setCreate(Callback callback) = 0;
  // Rebuilds the rows from the registry, through the not-full filter.
  virtual void updata() = 0;
  // Shows that family alone, or no row for a GUID the registry lacks.
  virtual void updataSearchResult(const std::string& guid) = 0;
  // The pooled row of a slot of the shown page (top first), made on first use; null past
  // the pool.
  virtual std::shared_ptr<FamilyItem> getInfoByIndex(std::size_t index) = 0;
  virtual void clear() = 0;
};

}  // namespace family
