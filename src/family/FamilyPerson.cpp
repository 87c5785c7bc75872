/*
 * Shows the family's members as striped rows and offers a menu of actions on the tapped one. The
 * table kEntries drives it all: menuOf() filters it into menu records, the menu hands the chosen
 * record back to act(), and act() finds the entry again to run the layout's handler. The tapped
 * member travels through the menu as its player data.
 */
#include "family/FamilyPerson.h"

#include <algorithm>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/LangManager.h"
#include "family/Family.h"
#include "family/FamilyPersonBox.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "shell/tip/ITip.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace family {

namespace {

constexpr int kNoBit = -1;

// The menu's entries in their fixed order: text id, the permission bit it needs, its action
// and the layout's handler of that action.
struct Entry {
  int text;
  // kNoBit marks an entry that needs no permission.
  int bit;
  FamilyPerson::Action action;
  // A pointer to the handler's slot, not to a handler, so that act() reads whichever callback is
  // set at that moment and clear() can empty the slots.
  IFamilyPerson::MemberAction IFamilyPerson::*run;
};
// menuOf() relies on the lookup entry being first, as it takes index 0 for the player's own row.
const Entry kEntries[] = {
    {1191, kNoBit, FamilyPerson::LOOKUP, &IFamilyPerson::onLookUp},
    {1192, kNoBit, FamilyPerson::ADD_FRIEND, &IFamilyPerson::onAddFriend},
    {4075, Family::TRANSFER_LEADER, FamilyPerson::BECOME_LEADER, &IFamilyPerson::onBecomeLeader},
    {4076, Family::APPOINT_ELDER, FamilyPerson::BECOME_ELDERS, &IFamilyPerson::onBecomeElders},
    {4077, Family::REMOVE_ELDER, FamilyPerson::BECOME_MEMBER, &IFamilyPerson::onBecomeMember},
    {4078, Family::REMOVE_MEMBER, FamilyPerson::DRIVEN_OUT, &IFamilyPerson::onDrivenOut},
};

// Whether the entry stays for a member of post `target` when the player holds post `self`:
// no one expels or deposes an equal or a superior, only an elder is deposed and only a
// non-elder appointed.
bool allowedOn(FamilyPerson::Action action, int self, int target) {
  // This adds to the permission bits and does not replace them. With posts 1 member, 2 elder and 3
  // leader, a leader may depose an elder (3 > 2) but not a plain member, who has no rank to lose.
  switch (action) {
    case FamilyPerson::DRIVEN_OUT:
      return self > target;
    case FamilyPerson::BECOME_MEMBER:
      return self > target && target != Family::MEMBER;
    case FamilyPerson::BECOME_ELDERS:
      return target != Family::ELDER;
    default:
      return true;
  }
}

}  // namespace

FamilyPerson::FamilyPerson() { setSpriteInstance("Win", ASSET); }

FamilyPerson::~FamilyPerson() {
  // The delayed call captures this, so it goes first.
  m_menuDelay.clear();
  m_listeners.clear();
  removeRows();
  m_menu.clear();
}

platform::DisplayObjectContainerPtr FamilyPerson::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FamilyPerson::configBaseUI() {
  TitleWindow::configBaseUI();
  m_tabs.bind(*this, m_listeners);
  // The placeholder gives the list its position and the scroll its size; both are read before it
  // is removed.
  const auto area = ui::requirePart(*this, "_mcArea");
  m_rowLayer = std::make_shared<platform::Sprite>();
  m_rowLayer->setX(area->x());
  m_rowLayer->setY(area->y());
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(area->width());
  m_scroll->setShowHeight(area->height());
  m_scroll->setVisibleScrollbar(false);
  _spriteInstance->removeChild(area);
  _spriteInstance->addChild(m_rowLayer);
  m_menu.setBoxWidth(MENU_WIDTH);
  m_menu.setOnSendData([this](const chat::DownBoxRecord& record, const std::any& player) {
    // The pointer form of any_cast gives null for another type, so data that is not a
    // FamilyMemberPtr is ignored. openMenu() must therefore pass exactly that type.
    if (const auto* member = std::any_cast<FamilyMemberPtr>(&player)) act(record.id, *member);
  });
  m_menu.content()->setVisible(false);
  _spriteInstance->addChild(m_menu.content());
}

void FamilyPerson::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback may release this layout.
  if (const std::function<void()> callback = onClose) callback();
}

void FamilyPerson::removeRows() {
  for (const auto& row : m_rows) {
    if (m_rowLayer) m_rowLayer->removeChild(row->content());
    row->clear();
  }
  m_rows.clear();
}

void FamilyPerson::updateFamilyPerson(const Family& family) {
  removeRows();
  double y = 0;
  for (const FamilyMemberPtr& member : family.MemberList) {
    auto row = std::make_shared<FamilyPersonBox>();
    // The count is taken before the row is added, so the rows 0, 2, 4 and so on show the
    // background.
    row->showBg(m_rows.size() % 2 == 0);
    row->setData(member);
    row->setOnClick([this](const FamilyMemberPtr& tapped) { openMenu(tapped); });
    row->setY(y);
    y += row->height();
    m_rowLayer->addChild(row->content());
    m_rows.push_back(std::move(row));
  }
  m_scroll->setTarget(m_rowLayer);
}

std::vector<chat::DownBoxRecord> FamilyPerson::menuOf(const FamilyMember& member) {
  if (member.isself()) return {{core::LangManager::Text(kEntries[0].text), LOOKUP}};
  const FamilyPtr own = Family::SelfFamily();
  // Without an own family even the entries that need no permission are left out.
  if (!own) return {};
  const int self = Family::selfpos();
  std::vector<chat::DownBoxRecord> records;
  for (const Entry& entry : kEntries) {
    if (entry.bit != kNoBit && !Family::HasPermissions(entry.bit)) continue;
    if (!allowedOn(entry.action, self, member.post)) continue;
    records.push_back({core::LangManager::Text(entry.text), entry.action});
  }
  return records;
}

void FamilyPerson::openMenu(const FamilyMemberPtr& member) {
  m_menu.setBoxData(menuOf(*member));
  m_menu.setOnPlayerData(member);
  m_menu.content()->setVisible(true);
  platform::Stage* stage = _spriteInstance->stage();
  if (stage == nullptr || m_tip == nullptr) return;
  // A new tap drops the pending opening, so quick taps do not queue several.
  m_menuDelay.clear();
  m_menuDelay.delay(
      stage->loop(), [this] { m_tip->clickToOpen(platform::DisplayObjectPtr(m_menu.content())); },
      MENU_DELAY_MS);
}

void FamilyPerson::act(int action, const FamilyMemberPtr& member) {
  const auto entry = std::find_if(std::begin(kEntries), std::end(kEntries),
                                  [action](const Entry& e) { return e.action == action; });
  // An id outside the table does nothing.
  if (entry == std::end(kEntries)) return;
  // A copy: the action may close this window.
  if (const MemberAction run = this->*(entry->run)) run(member);
}

void FamilyPerson::clear() {
  m_menuDelay.clear();
  m_listeners.clear();
  removeRows();
  // The scroll exists only once configBaseUI() has run.
  if (m_scroll) m_scroll->setTarget(nullptr);
  m_menu.clear();
  m_tabs.clear();
  onClose = nullptr;
  // Goes through the table, so the handler of a newly added entry is emptied too.
  for (const Entry& entry : kEntries) this->*(entry.run) = nullptr;
  baseClear();
}

}  // namespace family
