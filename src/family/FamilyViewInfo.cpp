/*
 * Draws one family's record into the information window: single text fields, a scrolled column of
 * member rows and a notice page that shares its space with the members. configBaseUI prepares the
 * parts and the listeners, and after that update may run any number of times, replacing the rows
 * on each run. Apply and close leave through callbacks that the controller sets, and these may
 * release the window while they run.
 */
#include "family/FamilyViewInfo.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "family/Family.h"
#include "family/PersonBox.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace family {

namespace {

constexpr int kTabOff = 1;
constexpr int kTabOn = 2;

}  // namespace

FamilyViewInfo::FamilyViewInfo() { setSpriteInstance("view", ASSET); }

FamilyViewInfo::~FamilyViewInfo() {
  m_listeners.clear();
  clearMembers();
}

platform::DisplayObjectContainerPtr FamilyViewInfo::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FamilyViewInfo::configBaseUI() {
  TitleWindow::configBaseUI();
  // The results are not kept: setText finds its field by name again at each write.
  for (const char* name :
       {"_TxtNum", "_TxtName", "_TxtLeader", "_TxtRank", "_TxtExp", "_TxtLevel"}) {
    ui::requirePart<platform::TextField>(*this, name);
  }
  const auto notice = ui::requirePart<platform::DisplayObjectContainer>(*this, "_mcNotice");
  ui::requirePart<platform::TextField>(*notice, "_TxtNotice");
  const auto person = ui::requirePart<platform::DisplayObjectContainer>(*this, "_mcPerson");
  const auto area = ui::requirePart(*person, "_Black");
  m_scroll = ui::ScrollBar::create();
  // The scroll area takes its size from the placeholder, which is read before the member layer
  // replaces it below.
  m_scroll->setShowWidth(area->width());
  m_scroll->setShowHeight(area->height());
  m_scroll->setVisibleScrollbar(false);
  m_memberLayer = std::make_shared<platform::Sprite>();
  ui::placeInstead(*person, area, m_memberLayer, ui::PlaceDepth::Placeholder);

  const std::pair<const char*, bool> tabs[] = {{"_btnPerson", false}, {"_btnNotice", true}};
  for (const auto& [name, showsNotice] : tabs) {
    const auto tab = ui::requirePart<platform::MovieClip>(*this, name);
    tab->setButtonMode(true);
    m_listeners.listen(
        *tab, platform::MouseEvent::CLICK,
        [this, showsNotice = showsNotice](platform::Event&) { selectTab(showsNotice); });
  }
  // Pointers to members, so the callback is read at the tap and may be set after this runs.
  const std::pair<const char*, Callback FamilyViewInfo::*> buttons[] = {
      {"_Apply", &FamilyViewInfo::m_apply}, {"_CloseView", &FamilyViewInfo::m_onClose}};
  for (const auto& [name, member] : buttons) {
    m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                       [this, member = member](platform::Event&) {
                         // A copy: the callback may release this layout.
                         if (const Callback callback = this->*member) callback();
                       });
  }
  // Opens on the member page and brings both tabs and both pages into matching states.
  selectTab(false);
}

// The base class handles the event first, because the callback may release this window and nothing
// may touch it afterwards.
void FamilyViewInfo::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const Callback callback = m_onClose) callback();
}

// Exactly one page is visible, and its tab stands on the "on" frame while the other tab stands on
// "off".
void FamilyViewInfo::selectTab(bool notice) {
  ui::requirePart<platform::MovieClip>(*this, "_btnPerson")->gotoAndStop(notice ? kTabOff : kTabOn);
  ui::requirePart<platform::MovieClip>(*this, "_btnNotice")->gotoAndStop(notice ? kTabOn : kTabOff);
  ui::requirePart(*this, "_mcPerson")->setVisible(!notice);
  ui::requirePart(*this, "_mcNotice")->setVisible(notice);
}

void FamilyViewInfo::update(const std::string& guid) {
  const auto record = Family::getFamily(guid);
  // Without a record the window keeps its present contents, so a call before the family is known
  // does no harm.
  if (!record) return;
  setMembers(record->MemberList);
  updateFamilyLevel(record->Level);
  setFamilyName(record->Name);
  setLeaderName(record->LeaderName);
  updateRank(record->Ranking);
  setMemberCount(record->MemberCount);
  updateExp(record->exp);
  setNotice(record->placard);
}

// Replaces the whole column, keeping the list's order. An empty list leaves no rows.
void FamilyViewInfo::setMembers(const std::vector<FamilyMemberPtr>& members) {
  clearMembers();
  for (std::size_t i = 0; i < members.size(); ++i) {
    auto row = std::make_shared<PersonBox>();
    row->setData(members[i]);
    row->showBg(i % 2 == 0);
    // Rows are stacked by their own height: if a row were 40 high, the third (i = 2) would stand
    // at y 80. Rows with an even index show the background, so it alternates from the first row
    // on.
    row->setY(row->height() * static_cast<double>(i));
    m_memberLayer->addChild(row->content());
    m_rows.push_back(std::move(row));
  }
  // Set again after each rebuild, once the layer holds its new rows.
  m_scroll->setTarget(m_memberLayer);
}

void FamilyViewInfo::clearMembers() {
  for (const auto& row : m_rows) {
    // The layer exists only once configBaseUI has run, and the destructor also comes through here.
    // A row's content is taken off before the row itself is cleared.
    if (m_memberLayer) m_memberLayer->removeChild(row->content());
    row->clear();
  }
  m_rows.clear();
}

void FamilyViewInfo::updateFamilyLevel(int level) { setText("_TxtLevel", std::to_string(level)); }
void FamilyViewInfo::updateRank(int rank) { setText("_TxtRank", std::to_string(rank)); }
void FamilyViewInfo::updateExp(std::uint32_t exp) { setText("_TxtExp", std::to_string(exp)); }
void FamilyViewInfo::setFamilyName(const std::string& name) { setText("_TxtName", name); }
void FamilyViewInfo::setLeaderName(const std::string& name) { setText("_TxtLeader", name); }

// Shows the count against the fixed member limit, as count, slash, limit.
void FamilyViewInfo::setMemberCount(int count) {
  setText("_TxtNum", std::to_string(count) + "/" + std::to_string(Family::MAX_MEMBER_NUM));
}

// Plain text: the notice is the family's own words and never reaches the page as markup.
void FamilyViewInfo::setNotice(const std::string& notice) {
  const auto page = ui::requirePart<platform::DisplayObjectContainer>(*this, "_mcNotice");
  ui::requirePart<platform::TextField>(*page, "_TxtNotice")->setText(notice);
}

void FamilyViewInfo::setText(const char* child, const std::string& text) {
  ui::requirePart<platform::TextField>(*this, child)->setText(text);
}

// Listeners go first, so no tap reaches a window that is being taken apart. The rows leave their
// layer before the scroll bar lets go of it.
void FamilyViewInfo::clear() {
  m_listeners.clear();
  clearMembers();
  if (m_scroll) m_scroll->setTarget(nullptr);
  m_onClose = nullptr;
  m_apply = nullptr;
  baseClear();
}

}  // namespace family
