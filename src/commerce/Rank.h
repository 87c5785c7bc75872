#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chat/DownBox.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {
class PageGrid;
}

namespace commerce {

struct RankInfo;

// The ranking window, the symbol "win" of the "RankView" movie: the level, wealth and family
// tabs, one list of the chosen kind five rows a page (a grid for player rows, one for family
// rows, where `_continer` stood), the own standing (rank, level, value) and when the list is
// updated. The kind shown outlives the window, so it reopens on its last tab.
class Rank : public core::TitleWindow {
 public:
  static constexpr const char* ASSET = "RankView";
  static constexpr int PAGE_ROWS = 5;
  static constexpr double MENU_WIDTH = 75;
  // The row menu's actions.
  enum MenuAction { LOOKUP = 1, ADD_FRIEND, MAIL, CHAT };
  using MenuCallback = std::function<void(int action, const RankInfo& row)>;

  // The ranking kind shown, 0 (level) at the start of a run.
  static int& currentRankType();

  Rank();
  ~Rank() override;

  platform::DisplayObjectContainerPtr content() const;
  void setOnClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  // Run after a tab tap set currentRankType.
  void setClickRankType(std::function<void()> callback) { m_onRankType = std::move(callback); }
  void setOnMenu(MenuCallback callback) { m_onMenu = std::move(callback); }
  // Redraws the list of currentRankType, the own standing and the update line; the level and
  // wealth lists show that page (from 1), the family list keeps its page.
  void update(int page);
  // A tap on the own-standing panel: a tip when the own row is missing, else its page.
  void selfInfoClick();
  // The row menu's entries for a row: none for the own row, the lookup for a family, else
  // lookup, friend request, mail and private chat.
  static std::vector<chat::DownBoxRecord> menuOf(const RankInfo& row);
  void clear();

  // --- Read by tests
  const std::shared_ptr<shell::PageGrid>& playerGrid() const { return m_playerGrid; }
  const std::shared_ptr<shell::PageGrid>& familyGrid() const { return m_familyGrid; }
  chat::DownBox& menu() { return m_menu; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  std::shared_ptr<shell::PageGrid> makeGrid(bool family, double x, double y);
  void setSelf(const std::string& rank, const std::string& level, const std::string& value);
  void setText(const platform::DisplayObjectPtr& holder, const char* child,
               const std::string& text);

  std::shared_ptr<shell::PageGrid> m_playerGrid;
  std::shared_ptr<shell::PageGrid> m_familyGrid;
  chat::DownBox m_menu;
  int m_page = 1;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  std::function<void()> m_onRankType;
  MenuCallback m_onMenu;
  platform::ListenerScope m_listeners;
};

}  // namespace commerce
