#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "family/IFamilySearch.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace ui {
class ClickItem;
class ScrollBar;
}  // namespace ui

namespace family {

// The family list window, the symbol "FamilySearch" of the "FamilySearch" movie: the search
// field and button, the not-full filter, the create button, and a scrolled column of rows
// where `_mcScrollarea` stood. The column is as tall as the whole list, but only the families
// in view have rows: a pool of PAGE_ROWS rows, shared by every opening, that the scroll
// moves down the list and fills anew, so a long list costs no more rows than a short one.
class FamilySearch : public core::TitleWindow, public IFamilySearch {
 public:
  static constexpr const char* ASSET = "FamilySearch";
  // Rows the list area shows at once, and the pooled rows: one more for the row cut by the
  // area's edges while scrolled.
  static constexpr std::size_t MAX_INFO = 7;
  static constexpr std::size_t PAGE_ROWS = MAX_INFO + 1;
  static constexpr double ROW_X = 2;
  static constexpr double SCROLL_MOVE_NUM = 2;
  static constexpr int SCROLL_SPEED = 4;

  FamilySearch();
  ~FamilySearch() override;

  // --- IFamilySearch
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setJoinClick(GuidCallback callback) override { m_joinClick = std::move(callback); }
  void setViewClick(GuidCallback callback) override { m_viewClick = std::move(callback); }
  void setSearch(TextCallback callback) override { m_search = std::move(callback); }
  void setCreate(Callback callback) override { m_create = std::move(callback); }
  void updata() override;
  void updataSearchResult(const std::string& guid) override;
  std::shared_ptr<FamilyItem> getInfoByIndex(std::size_t index) override;
  void clear() override;

  // --- Read by tests
  // The rows in the container, top to bottom, and the families the whole column lists.
  const std::vector<std::shared_ptr<FamilyItem>>& rows() const { return m_shown; }
  const std::vector<std::string>& listed() const { return m_listed; }
  const platform::SpritePtr& rowContainer() const { return m_container; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void removeRows();
  // Lists these families in the column, scrolled back to the top.
  void list(std::vector<std::string> guids);
  // Fills the pooled rows with the families from list position `first` on.
  void showFrom(std::size_t first);
  // The first list position in view, as the scroll has moved the column.
  std::size_t firstInView() const;

  std::shared_ptr<ui::ClickItem> m_checkfree;
  platform::TextFieldPtr m_searchName;
  platform::SpritePtr m_container;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  double m_areaY = 0;
  double m_areaWidth = 0;
  double m_rowHeight = 0;
  std::vector<std::string> m_listed;
  std::size_t m_first = 0;
  std::vector<std::shared_ptr<FamilyItem>> m_shown;
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  GuidCallback m_joinClick;
  GuidCallback m_viewClick;
  TextCallback m_search;
  Callback m_create;
  platform::ListenerScope m_listeners;
};

}  // namespace family
