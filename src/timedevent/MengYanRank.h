#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "timedevent/MengYanData.h"

namespace shell {
class PageContainer;
}  // namespace shell

namespace timedevent {

class RankItem;

// The nightmare ranking window (symbol "Win" of "MengYanRank"): the frame `_Win`, the close
// button `_btnClose` and, where `_McBox` stood, the rows six a page with numbered page
// buttons.
class MengYanRank : public core::TitleWindow, public core::IContent {
 public:
  static constexpr const char* ASSET = "MengYanRank";
  static constexpr int ROWS = 6;
  static constexpr int ROW_GAP = 2;

  MengYanRank();
  ~MengYanRank() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> fn) { m_onClose = std::move(fn); }
  // Replaces the rows with one per entry, in order.
  void update(const std::vector<MengYanRankRow>& list);
  void clear();

  const std::shared_ptr<shell::PageContainer>& pages() const { return m_pages; }
  const std::vector<std::shared_ptr<RankItem>>& rows() const { return m_rows; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void removeRows();

  std::shared_ptr<shell::PageContainer> m_pages;
  std::vector<std::shared_ptr<RankItem>> m_rows;
  mutable platform::DisplayObjectContainerPtr m_content;
  platform::ListenerScope m_listeners;
  std::function<void()> m_onClose;
};

}  // namespace timedevent
