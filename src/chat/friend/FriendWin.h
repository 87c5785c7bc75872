#pragma once

#include <memory>
#include <vector>

#include "chat/DownBox.h"
#include "chat/friend/IFriendWin.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {
class PageGrid;
}  // namespace shell
namespace ui {
class Label;
}  // namespace ui

namespace chat {

class McList;

// The friend window (symbol "FriendList"): three tabs over pages of five rows, ordered in
// bands (something to do at home, online, offline), with a row menu per tab. The five rows
// are made once and show the entries of whichever page is turned up.
class FriendWin : public core::TitleWindow, public IFriendWin {
 public:
  static constexpr const char* ASSET = "FriendList";
  static constexpr int ROWS = 5;
  static constexpr double MENU_WIDTH = 140;
  static constexpr std::int64_t MENU_DELAY_MS = 10;

  // What a row menu entry does.
  enum Action { LOOKUP, CHAT, MAIL, FARM, REMOVE, TO_BLACKLIST, TO_FRIENDS };

  FriendWin();
  ~FriendWin() override;

  void getFriendList(const std::vector<FriendInfoPtr>& list) override;
  void onOpenFriendType(int tab) override;
  void setTip(shell::ITip* tip) override;
  platform::DisplayObjectContainerPtr content() const override;

  int tab() const { return m_tab; }
  // The rows of the page shown that hold an entry, top to bottom.
  std::vector<std::shared_ptr<McList>> rows() const;
  const FriendInfoPtr& currentEntry() const { return m_current; }
  const std::shared_ptr<shell::PageGrid>& list() const { return m_list; }
  DownBox& menu() { return m_menu; }
  // The menu entries of a tab, in menu order.
  static std::vector<DownBoxRecord> menuOf(int tab);

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void tapTab(int tab);
  void clearRows();
  // A new row of the page, wired to this window.
  std::shared_ptr<McList> makeRow();
  void fillRow(McList& row, const FriendInfoPtr& entry);
  void openMenu(const FriendInfoPtr& entry);
  void act(int action, const FriendInfoPtr& entry);

  int m_tab = 0;
  std::vector<FriendInfoPtr> m_shown;
  std::vector<std::shared_ptr<McList>> m_rows;
  FriendInfoPtr m_current;
  DownBox m_menu;
  shell::ITip* m_tip = nullptr;  // the hover tip service, lives for the run
  std::shared_ptr<shell::PageGrid> m_list;
  std::shared_ptr<ui::Label> m_nullText;
  platform::DisplayObjectPtr m_add;
  std::vector<platform::MovieClipPtr> m_tabs;  // by tab number
  mutable platform::DisplayObjectContainerPtr m_content;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_menuDelay;
};

}  // namespace chat
