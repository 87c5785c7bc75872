#pragma once

#include <memory>
#include <vector>

#include "activity/IFindBack.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"

namespace shell {
class PageGrid;
}  // namespace shell

namespace activity {

class FindBackBox;

// The find-back window, the symbol "Win" of the "FindBack" movie: the reputation and
// experience tabs (frame 2 chosen, frame 1 not) and the paged rows, three a page, where
// `_mcItem0` stood. Every build starts on the reputation tab; the grid is built at the first
// list and its three rows serve every page and both tabs.
class FindBack : public core::TitleWindow, public IFindBack {
 public:
  static constexpr const char* ASSET = "FindBack";
  static constexpr int TAB_REPUTATION = 0;
  static constexpr int TAB_EXP = 1;
  static constexpr int ROWS = 3;
  static constexpr int ROW_GAP = 8;

  FindBack();
  ~FindBack() override;

  // --- IFindBack
  platform::DisplayObjectContainerPtr content() const override;
  void clear() override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void update(const std::vector<FindBackItemInfoPtr>& list) override;
  void setOnMoneyFindBack(RowCallback callback) override { m_onMoney = std::move(callback); }
  void setOnGoldFindBack(RowCallback callback) override { m_onGold = std::move(callback); }
  void setOnShowReputationList(Callback callback) override { m_onReputation = std::move(callback); }
  void setOnShowExpList(Callback callback) override { m_onExp = std::move(callback); }
  int currTab() const override { return m_tab; }

  // --- Read by tests
  const std::shared_ptr<shell::PageGrid>& grid() const { return m_grid; }
  const std::vector<std::shared_ptr<FindBackBox>>& rows() const { return m_rows; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void showTab(int tab);

  int m_tab = TAB_REPUTATION;
  platform::Point m_gridXY;
  std::shared_ptr<shell::PageGrid> m_grid;
  std::vector<std::shared_ptr<FindBackBox>> m_rows;
  platform::MovieClipPtr m_btnReputation;
  platform::MovieClipPtr m_btnExp;
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  Callback m_onReputation;
  Callback m_onExp;
  RowCallback m_onMoney;
  RowCallback m_onGold;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
