#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "challenge/arena/SuperSportData.h"
#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"

namespace shell {
class PageContainer;
}  // namespace shell

namespace challenge::arena {

class RankRender;

// The arena ranking (symbol "SuperSportRank", unscaled inside the scaled arena window): pages
// of five rows; a row press asks for that player's details. The window keeps one page of rows,
// which each page turn fills with the records of that page.
class RankWindow : public core::TitleWindow, public core::IContent {
 public:
  static constexpr double HEIGHT = 412;

  RankWindow();
  ~RankWindow() override;

  void update(const RankList& list);
  std::function<void(const std::string& guid)> onShowInfo;
  double height() const { return HEIGHT; }
  // Drops every row and empties the list.
  void clear();
  const std::shared_ptr<shell::PageContainer>& list() const { return m_list; }
  // The rows made so far, by place on the page.
  const std::vector<std::shared_ptr<RankRender>>& rows() const { return _renderList; }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void close();
  // The row at `slot` of the page, made on first use.
  RankRender& rowAt(std::size_t slot);
  // The row of record `index`, filled with it.
  platform::DisplayObjectPtr showRecord(std::size_t index);

  std::shared_ptr<shell::PageContainer> m_list;
  std::vector<std::shared_ptr<RankRender>> _renderList;
  RankList m_records;
  platform::ListenerScope m_listeners;
};

}  // namespace challenge::arena
