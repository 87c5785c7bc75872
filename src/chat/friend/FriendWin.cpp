/*
 * Shows a tabbed, paged list of players and turns taps on it into the callbacks of IFriendWin. A
 * list enters through getFriendList, is sorted into m_shown and goes to the page grid, whose cells
 * fill reusable McList rows. Each filled row carries its entry's index in m_shown, and its tap
 * handlers use that index to find the entry again, so m_shown and the grid's data have to change
 * together. The row menu is built for the current tab, and act maps the chosen action id to a
 * callback. The window sends no requests itself: what a choice leads to is up to whoever set the
 * callbacks.
 */
#include "chat/friend/FriendWin.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "chat/Mod_Friend.h"
#include "chat/friend/FriendListLang.h"
#include "chat/friend/FriendListView.h"
#include "chat/friend/McList.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/HtmlFormat.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "shell/paging/IPageGridItem.h"
#include "shell/paging/PageGrid.h"
#include "shell/tip/ITip.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace chat {

namespace {

constexpr int kNullTextSize = 14;
constexpr std::uint32_t kNullTextColor = 0x00FFFF;
constexpr int kNormal = 1;
constexpr int kChosen = 2;

// Tab clips, by tab number.
constexpr std::array<const char*, 3> kTabNames{"_Friend", "_Recent", "_BlackList"};

// Any tab number other than the recent and black ones gets the friend text.
std::string emptyText(int tab) {
  switch (tab) {
    case FriendListView::GROUP_RECENTCONTACT:
      return FriendListLang::noLastContact();
    case FriendListView::GROUP_BLACK:
      return FriendListLang::noBlackList();
    default:
      return FriendListLang::noFriend();
  }
}

// The cast is unchecked, so the grid may hold nothing but FriendInfo; getFriendList sees to that.
// Const is dropped because the row writes tempOnLine and msgNum back into the entry. A null datum
// stays null.
FriendInfoPtr entryOf(const shell::IPageGridItem::Datum& datum) {
  return std::const_pointer_cast<FriendInfo>(std::static_pointer_cast<const FriendInfo>(datum));
}

// A row as a cell of the page grid: an entry fills it, none hides it.
class FriendCell : public shell::IPageGridItem {
 public:
  using Fill = std::function<void(McList&, const FriendInfoPtr&)>;
  FriendCell(std::shared_ptr<McList> row, Fill fill)
      : m_row(std::move(row)), m_fill(std::move(fill)) {}
  platform::DisplayObjectPtr content() const override { return m_row->content(); }
  Datum data() const override { return m_datum; }
  void setData(Datum datum) override {
    m_datum = std::move(datum);
    m_row->content()->setVisible(m_datum != nullptr);
    // Runs for a null datum too: the row then forgets its old entry, and FriendWin::rows() leaves
    // it out. It must come before m_fill, because getOnLine and getMsgNum return early on a row
    // without an entry.
    m_row->setFriendData(entryOf(m_datum));
    if (m_datum) m_fill(*m_row, entryOf(m_datum));
  }
  void clear() override { m_row->clear(); }

 private:
  std::shared_ptr<McList> m_row;
  Fill m_fill;
  Datum m_datum;
};

}  // namespace

FriendWin::FriendWin() { setSpriteInstance("FriendList", ASSET); }

// The delayed menu opening and the listeners go first, since their callbacks use this window's
// members. The rows are cleared explicitly because their handlers hold this as well.
FriendWin::~FriendWin() {
  m_menuDelay.clear();
  m_listeners.clear();
  clearRows();
  m_menu.clear();
}

platform::DisplayObjectContainerPtr FriendWin::content() const {
  // Made on the first call and kept, so each caller gets the same wrapper.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FriendWin::configBaseUI() {
  TitleWindow::configBaseUI();
  m_add = ui::requirePart(*this, "_Add");
  m_listeners.listen(*m_add, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (onAdd) onAdd();
  });
  m_nullText = ui::requirePart<ui::Label>(*this, "_NullText");
  m_nullText->setVisible(false);
  m_list = shell::PageGrid::create(1, ROWS, 0, 0);
  // The grid calls this when it needs another cell. makeRow also records the row in m_rows, which
  // is how rows() and clearRows() reach it.
  m_list->setNewItemFunction([this] {
    return std::make_shared<FriendCell>(
        makeRow(), [this](McList& row, const FriendInfoPtr& entry) { fillRow(row, entry); });
  });
  ui::placeInstead(*this, "_item0", m_list);
  for (std::size_t tab = 0; tab < kTabNames.size(); ++tab) {
    auto clip = ui::requirePart<platform::MovieClip>(*this, kTabNames[tab]);
    // Tab 0 starts as the chosen one, in step with the initial value of m_tab.
    clip->gotoAndStop(tab == 0 ? kChosen : kNormal);
    m_listeners.listen(*clip, platform::MouseEvent::CLICK,
                       [this, tab](platform::Event&) { tapTab(static_cast<int>(tab)); });
    m_tabs.push_back(std::move(clip));
  }
  m_menu.setBoxWidth(MENU_WIDTH);
  m_menu.setOnSendData([this](const DownBoxRecord& record, const std::any& player) {
    // The pointer form of any_cast gives null instead of throwing when the menu carries something
    // other than a FriendInfoPtr, and the choice is then ignored.
    if (const auto* entry = std::any_cast<FriendInfoPtr>(&player)) act(record.id, *entry);
  });
  m_menu.content()->setVisible(false);
  _spriteInstance->addChild(m_menu.content());
}

void FriendWin::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (onClose) onClose();
}

void FriendWin::setTip(shell::ITip* tip) {
  m_tip = tip;
  // Null is allowed and leaves the tabs without tips. With a service, the tab clips must exist
  // already, so configBaseUI has to have run.
  if (m_tip == nullptr) return;
  m_tip->addTarget(m_tabs[FriendListView::GROUP_FRIEND], FriendListLang::friend_());
  m_tip->addTarget(m_tabs[FriendListView::GROUP_RECENTCONTACT], FriendListLang::recent());
  m_tip->addTarget(m_tabs[FriendListView::GROUP_BLACK], FriendListLang::blackList());
}

// Changes the look of the window only: it calls no tab handler and fetches no list. The caller
// supplies the entries through getFriendList.
void FriendWin::onOpenFriendType(int tab) {
  m_tab = tab;
  for (std::size_t i = 0; i < m_tabs.size(); ++i) {
    m_tabs[i]->gotoAndStop(static_cast<int>(i) == tab ? kChosen : kNormal);
  }
  m_add->setVisible(tab == FriendListView::GROUP_FRIEND);
  m_list->setPageIndex(0);
}

void FriendWin::tapTab(int tab) {
  // Selected before the handler runs, so that a getFriendList call made from it sees the new m_tab
  // and picks the right empty text.
  onOpenFriendType(tab);
  const auto& handler = tab == FriendListView::GROUP_RECENTCONTACT ? onRecent
                        : tab == FriendListView::GROUP_BLACK       ? onBlackList
                                                                   : onFriend;
  if (handler) handler();
  // Set again so that a tap ends on the first page whatever the handler did to the list.
  m_list->setPageIndex(0);
}

void FriendWin::clearRows() {
  for (const auto& row : m_rows) row->clear();
  m_rows.clear();
  if (m_list) m_list->clear();
}

std::vector<std::shared_ptr<McList>> FriendWin::rows() const {
  std::vector<std::shared_ptr<McList>> shown;
  for (const auto& row : m_rows) {
    if (row->friendData()) shown.push_back(row);
  }
  return shown;
}

std::shared_ptr<McList> FriendWin::makeRow() {
  auto row = std::make_shared<McList>();
  row->onSenderData = [this](const FriendInfoPtr& entry) { m_current = entry; };
  row->onClick = [this](int index, bool menu) {
    // The index counts through the whole sorted list, not the page; fillRow set it.
    const FriendInfoPtr& entry = m_shown[static_cast<std::size_t>(index)];
    // menu is false when the tap hit the farm or tree marker, and such a tap goes straight to the
    // farm.
    if (!menu) {
      if (onEnterFarm) onEnterFarm(entry);
      return;
    }
    m_current = entry;
    openMenu(entry);
  };
  row->onDoubleData = [this](int index) {
    // A double tap opens no chat from the blacklist tab, whose menu offers no chat either.
    if (m_tab == FriendListView::GROUP_BLACK) return;
    if (m_tip != nullptr) m_tip->hideOpened();
    if (onChatShow) onChatShow(m_shown[static_cast<std::size_t>(index)]);
  };
  m_rows.push_back(row);
  return row;
}

void FriendWin::fillRow(McList& row, const FriendInfoPtr& entry) {
  // Compares pointers, not GUIDs. With five rows a page, the third row of the second page gets
  // index 5 + 2 = 7.
  const auto at = std::find(m_shown.begin(), m_shown.end(), entry);
  row.setBoxId(static_cast<int>(at - m_shown.begin()));
  row.getOnLine(entry->onLine);
  row.getMsgNum(entry->msgNum);
}

void FriendWin::getFriendList(const std::vector<FriendInfoPtr>& list) {
  // The page is remembered here and restored at the end, so a refresh does not throw the user back
  // to the first page.
  const int page = m_list->pageIndex();
  m_shown = list;
  // The stable sort keeps the given order within a band: entries A, B, C, D with bands 2, 0, 2, 1
  // come out as B, D, A, C.
  std::stable_sort(
      m_shown.begin(), m_shown.end(),
      [](const FriendInfoPtr& a, const FriendInfoPtr& b) { return a->band() < b->band(); });
  m_nullText->setVisible(m_shown.empty());
  if (m_shown.empty()) {
    m_nullText->setHtmlText(
        core::HtmlFormat::format(emptyText(m_tab), kNullTextSize, kNullTextColor, true));
  }
  // m_shown has to be complete by now, because filling a cell looks its entry up there.
  m_list->setDataProvide(std::vector<shell::PageGrid::Datum>(m_shown.begin(), m_shown.end()));
  m_list->setPageIndex(page);
}

std::vector<DownBoxRecord> FriendWin::menuOf(int tab) {
  if (tab == FriendListView::GROUP_BLACK) {
    return {{FriendListLang::checkPlayer(), LOOKUP}, {FriendListLang::movefriend(), TO_FRIENDS}};
  }
  std::vector<DownBoxRecord> records{{FriendListLang::checkPlayer(), LOOKUP},
                                     {FriendListLang::openChat(), CHAT},
                                     {FriendListLang::sendMail(), MAIL}};
  // The farm entry is for the friend tab alone, which makes six entries there and five on the
  // recent tab.
  if (tab == FriendListView::GROUP_FRIEND) records.push_back({FriendListLang::openFarm(), FARM});
  records.push_back({FriendListLang::removeFriend(), REMOVE});
  records.push_back({FriendListLang::moveBlack(), TO_BLACKLIST});
  return records;
}

void FriendWin::openMenu(const FriendInfoPtr& entry) {
  m_menu.setBoxData(menuOf(m_tab));
  m_menu.setOnPlayerData(entry);
  m_menu.content()->setVisible(true);
  platform::Stage* stage = _spriteInstance->stage();
  // Without a stage or a tip service the menu has just been made visible, and no delayed opening
  // follows.
  if (stage == nullptr || m_tip == nullptr) return;
  // Drops an opening still pending from an earlier tap, so two quick taps lead to one call.
  m_menuDelay.clear();
  m_menuDelay.delay(
      stage->loop(), [this] { m_tip->clickToOpen(platform::DisplayObjectPtr(m_menu.content())); },
      MENU_DELAY_MS);
}

// Ids found in neither map are ignored, as are callbacks nobody set. The first map holds pointers
// to members rather than the functions, so each call uses the callback set at that moment, and the
// static map can serve every window.
void FriendWin::act(int action, const FriendInfoPtr& entry) {
  // The handler of each entry that hands the player on, by action id.
  static const std::map<int, EntryHandler IFriendWin::*> handlers{
      {LOOKUP, &IFriendWin::onShowPerson},
      {CHAT, &IFriendWin::onChatShow},
      {MAIL, &IFriendWin::onSendMail},
      {FARM, &IFriendWin::onEnterFarm},
      {REMOVE, &IFriendWin::onDeleteFriend}};
  static const std::map<int, int> moves{{TO_BLACKLIST, Mod_Friend::EM_RELATION_BLACKLIST},
                                        {TO_FRIENDS, Mod_Friend::EM_RELATION_FRIEND}};
  if (const auto handler = handlers.find(action); handler != handlers.end()) {
    if (const EntryHandler& run = this->*(handler->second)) run(entry);
  } else if (const auto move = moves.find(action); move != moves.end() && onMoveFriend) {
    // The same callback serves both directions: TO_BLACKLIST passes the blacklist group and
    // TO_FRIENDS the friend group.
    onMoveFriend(entry, move->second);
  }
}

}  // namespace chat
