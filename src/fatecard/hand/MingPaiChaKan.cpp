/*
 * Turns the hand window's symbol into a working screen by putting cells and a role grid where the
 * movie has placeholders and passing taps on to stored callbacks. configBaseUI builds these parts,
 * so the role list and clear depend on it having run. Choosing a role ends in selectRole, whether
 * it starts with a tap, a page change or a new list. The bonus drawings remember their last input
 * and skip an equal one. clear takes listeners, tips and role icons down again.
 */
#include "fatecard/hand/MingPaiChaKan.h"

#include <cmath>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/FilterUtils.h"
#include "core/CustomObject.h"
#include "crafting/petstone/RoleIconItem.h"
#include "fatecard/hand/MingHunBox.h"
#include "formation/DeployData.h"
#include "fatecard/room/MingPaiRoomViewLang.h"
#include "launcher/Config.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageContainer.h"
#include "shell/paging/PageGrid.h"
#include "shell/tip/ITip.h"

namespace fatecard {

namespace {

constexpr int kBagLines = 2;
constexpr int kBagPerLine = 12;
constexpr int kBagGapX = 0;
constexpr int kBagGapY = 3;
constexpr int kRoleGapX = -3;
constexpr int kRoleGapY = -5;
// 400 × 0.01 makes 4 units between card groups.
constexpr double kGroupGap = 400 * MingPaiChaKan::SPACE;

using Entry = formation::DeployData::TeamEntry;

// The GUID of the role that the grid lists at that position; none past the end.
const std::string* guidAt(const shell::PageGrid& grid, std::size_t position) {
  const auto& data = grid.dataProvide();
  if (position >= data.size()) return nullptr;
  // The cast relies on updateRoleList, which fills the grid with Entry objects only. The pointer
  // leads into the entry and is good only while that entry lives.
  return &static_cast<const Entry*>(data[position].get())->id;
}

std::string coloured(const std::string& text, const std::string& colour) {
  return "<font color=\"#" + colour + "\">" + text + "</font>";
}

}  // namespace

MingPaiChaKan::MingPaiChaKan() { setSpriteInstance("MingPaiView", ASSET); }

MingPaiChaKan::~MingPaiChaKan() = default;

platform::DisplayObjectContainerPtr MingPaiChaKan::content() const {
  // Made on the first call and kept, so callers keep getting the same wrapper.
  if (!m_content) {
    // The wrapper spans the whole screen.
    m_content = core::DisplayObjectWrapper::create(_spriteInstance, launcher::Config::ScreenRX(),
                                                   launcher::Config::ScreenRY());
  }
  return m_content;
}

void MingPaiChaKan::configBaseUI() {
  TitleWindow::configBaseUI();
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
  buildBag();
  buildCards();
  buildRoles();
  wire("_BtnInstall", &m_onInstall);
  wire("_btnAutoUnInstall", &m_onAutoUnInstall);
  wire("_InjectionBtn", &m_onJection);
  wire("_AutoInjectionBtn", &m_onAutoInjection);
  wire("_btnSort", &m_onSort);
  wire("_gotoMingPaiRoom", &m_onGotoFlip);
  if (const auto star = getChild("_star")) {
    if (const auto sprite = std::dynamic_pointer_cast<platform::Sprite>(star)) {
      sprite->setButtonMode(true);
    }
    m_listeners.listen(*star, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // A disabled star still receives the click; this flag is what stops it.
      if (!m_starEnabled) return;
      if (const Callback callback = m_onStar) callback();
    });
  }
  for (int i = 0; i < MAX_ATTR_NUM; ++i) {
    if (const auto text = label("_attr" + std::to_string(i))) text->setMouseEnabled(false);
  }
  // The bag, cards and role grid were added after the symbol's own children and would lie above
  // this button, so it moves to the last index, which is the top.
  if (const auto room = getChild("_gotoMingPaiRoom")) {
    _spriteInstance->setChildIndex(room, _spriteInstance->numChildren() - 1);
  }
}

void MingPaiChaKan::buildBag() {
  // Two lines of 12 make 24 cells a page, so the 39 cells fill one page and put 15 on the second.
  m_bagPages = shell::PageContainer::create(kBagLines, kBagPerLine, kBagGapX, kBagGapY);
  m_bagPages->setPageBtnType(shell::PageContainer::PAGE_BTN_TYPE_MULTIPLE);
  // The placeholder lends its position and cell size, with fractions of the size cut off, and then
  // leaves the window.
  if (const auto placeholder = getChild("_p0")) {
    m_bagPages->setX(placeholder->x());
    m_bagPages->setY(placeholder->y());
    m_bagPages->setItemWidth(static_cast<int>(placeholder->width()));
    m_bagPages->setItemHeight(static_cast<int>(placeholder->height()));
    _spriteInstance->removeChild(placeholder);
  }
  _spriteInstance->addChild(m_bagPages);
  for (int i = 0; i < MAX_MINGHUN_NUM; ++i) {
    auto box = std::make_shared<MingHunBox>();
    box->content()->setName("_minghunbox_" + std::to_string(i));
    // The index is captured by value, so each cell reports its own number.
    box->onLevelUp([this, i] {
      if (const auto callback = m_onLevelUp) callback(4, i);
    });
    m_bagPages->addChild(box->content());
    m_bag.push_back(std::move(box));
  }
}

void MingPaiChaKan::buildCards() {
  for (int i = 0; i < MAX_CARD_NUM; ++i) {
    auto box = std::make_shared<MingHunBox>();
    const auto& shown = box->content();
    // The extra "_2_" keeps card names apart from bag names: card 0 is `_minghunbox_2_0`, while
    // bag cell 2 is `_minghunbox_2`.
    shown->setName("_minghunbox_2_" + std::to_string(i));
    const double width = shown->width();
    // The whole-number division i / 3 gives groups of three, the last holding two. With a width of
    // 50, card 0 stands at 9.01, card 2 at 109.03 and card 3 at 163.04: a step of 50.01 inside a
    // group and 54.01 across a border.
    shown->setX(CARD_XPOS + (i + 1) * (width + SPACE) + kGroupGap * (i / 3 + 1));
    shown->setY(CARD_YPOS);
    box->onLevelUp([this, i] {
      if (const auto callback = m_onLevelUp) callback(5, i);
    });
    _spriteInstance->addChild(shown);
    m_cards.push_back(std::move(box));
  }
}

void MingPaiChaKan::buildRoles() {
  m_roleGrid = shell::PageGrid::create(ROLES_PER_PAGE, 1, kRoleGapX, kRoleGapY);
  double width = 0;
  double height = 0;
  if (const auto placeholder = getChild("_roleItem0")) {
    m_roleGrid->setX(placeholder->x());
    m_roleGrid->setY(placeholder->y());
    width = placeholder->width();
    height = placeholder->height();
    _spriteInstance->removeChild(placeholder);
  }
  m_roleGrid->setNewItemFunction([this] {
    auto icon = std::make_shared<crafting::RoleIconItem>(ASSET);
    icon->setOnClick([this](crafting::RoleIconItem& tapped) {
      // An icon without an entry has no role to select, so its tap is ignored.
      if (tapped.data()) selectRole(tapped.guid());
    });
    // The grid makes icons as it needs them; this list lets selectRole move the focus among them
    // and clear take them down.
    m_roleIcons.push_back(icon);
    return icon;
  });
  // Both sizes stay 0 when the movie has no `_roleItem0`.
  m_roleGrid->setPageBtnXY(2 * width, height);
  m_roleGrid->setOnPageChange([this] { selectFirstOfPage(); });
  _spriteInstance->addChild(m_roleGrid);
}

void MingPaiChaKan::wire(const char* child, const Callback* callback) {
  const auto button = getChild(child);
  if (!button) return;
  // The listener holds the member's address rather than a copy, so a callback set after building
  // still takes effect. The pointer must therefore lead to a member of this object.
  m_listeners.listen(*button, platform::MouseEvent::CLICK, [callback](platform::Event&) {
    if (const Callback call = *callback) call();
  });
}

void MingPaiChaKan::tip(shell::ITip* service) {
  m_tip = service;
  if (m_tip == nullptr) return;
  if (const auto star = getChild("_star")) m_tip->addTarget(star, MingPaiRoomViewLang::ChangeMingPaiTip());
}

void MingPaiChaKan::updateRoleList(const std::vector<Role>& roles) {
  // The grid entries do not carry the role's index, so the full list is kept for selectRole to
  // look it up by GUID.
  m_roles = roles;
  std::vector<shell::PageGrid::Datum> data;
  for (const Role& role : roles) {
    auto entry = std::make_shared<Entry>();
    entry->id = role.id;
    entry->name = role.NAME;
    entry->icon = role.ICON;
    entry->take = role.TAKE;
    entry->iconBig = role.ICONBIG;
    data.push_back(std::move(entry));
  }
  m_roleGrid->setDataProvide(std::move(data));
  // Reports 0 before the first role of the page is chosen and reported in turn. With an empty
  // list, 0 is the only report.
  if (const auto callback = m_onSelectRole) callback(0);
  selectFirstOfPage();
}

std::size_t MingPaiChaKan::firstOfPage() const {
  // Page index 2 gives position 8, the ninth role of the list.
  return static_cast<std::size_t>(m_roleGrid->pageIndex()) * ROLES_PER_PAGE;
}

void MingPaiChaKan::selectFirstOfPage() {
  if (const std::string* guid = guidAt(*m_roleGrid, firstOfPage())) selectRole(*guid);
}

// Moves the focus to the icon that shows this GUID and reports the role's own index, which need
// not be its position in the list.
void MingPaiChaKan::selectRole(const std::string& guid) {
  bool shown = false;
  for (const auto& icon : m_roleIcons) {
    const bool match = icon->data() && icon->guid() == guid;
    icon->setFocus(match);
    shown = shown || match;
  }
  if (!shown) {
    const std::string* first = guidAt(*m_roleGrid, firstOfPage());
    // When no icon shows the GUID, the first role of the page is tried instead. The comparison
    // ends the recursion if that role has no icon either.
    if (first != nullptr && *first != guid) selectRole(*first);
    return;
  }
  for (const Role& role : m_roles) {
    if (role.id != guid) continue;
    if (const auto callback = m_onSelectRole) callback(role.index);
    return;
  }
}

std::shared_ptr<platform::TextField> MingPaiChaKan::label(const std::string& name) const {
  return std::dynamic_pointer_cast<platform::TextField>(getChild(name));
}

void MingPaiChaKan::colourOf(const platform::DisplayObjectPtr& object, bool grey) {
  if (!object) return;
  // An empty filter list takes the grey off again.
  object->setFilters(grey ? core::FilterUtils::grayFilterArr()
                          : std::vector<platform::BitmapFilterPtr>{});
}

// The text splits into a state, a name and the bonus lines. For group 1, "true,A,+10,+20" puts
// "+10" into `_attr2` and "+20" into `_attr3`; the name is not drawn.
void MingPaiChaKan::updateMingPai(const std::string& text, int group, const std::string& colour,
                                  const std::string& hover) {
  // Ten attribute fields at two per group allow groups 0 to 4; others are ignored.
  if (group < 0 || group >= MAX_ATTR_NUM / 2) return;
  std::string drawing = text + '\n' + colour + '\n' + hover;
  // Equal input returns before the hover text is registered, so the tip service has to be set
  // before the first drawing.
  if (m_drawn[static_cast<std::size_t>(group)] == drawing) return;
  m_drawn[static_cast<std::size_t>(group)] = std::move(drawing);
  const std::vector<std::string> parts = core::CustomObject::splitList(text);
  const bool filled = !parts.empty() && parts[0] != "false";
  const std::string g = std::to_string(group);
  if (const auto mark = getChild("_Active" + g)) mark->setVisible(!filled);
  for (int k = 0; k < 2; ++k) {
    const auto line = label("_attr" + std::to_string(2 * group + k));
    if (!line) continue;
    // Bonus lines start at part 2, after the state and the name.
    const std::size_t at = static_cast<std::size_t>(k) + 2;
    line->setHtmlText(filled && at < parts.size() ? coloured(parts[at], colour) : "");
  }
  const auto icon = getChild("_ActiveIcon" + g);
  colourOf(icon, !filled);
  if (icon && m_tip != nullptr) m_tip->addTarget(icon, hover);
}

void MingPaiChaKan::ActiveAll(bool complete, const std::vector<std::string>& lines,
                              const std::string& hover, const std::string& colour) {
  // The flag, texts and colour all go into the key, so a change in one of them causes a new
  // drawing.
  std::string drawing = std::string(complete ? "1" : "0") + '\n' + hover + '\n' + colour;
  for (const std::string& line : lines) drawing += '\n' + line;
  // The last slot, index 5, belongs to the complete hand; slots 0 to 4 belong to the groups.
  if (m_drawn.back() == drawing) return;
  m_drawn.back() = std::move(drawing);
  for (int k = 0; k < MAX_SELF_ACTIVE_ATTR_NUM; ++k) {
    const auto line = label("_activeatt" + std::to_string(k));
    if (!line) continue;
    // A complete hand with two lines shows fields 0 and 1 and hides 2 and 3; an incomplete one
    // hides the four of them whatever lines came in.
    const bool shown = complete && k < static_cast<int>(lines.size());
    line->setHtmlText(shown ? coloured(lines[static_cast<std::size_t>(k)], colour) : "");
    line->setVisible(shown);
  }
  const auto icon = getChild("_ActiveIconHu");
  colourOf(icon, !complete);
  if (const auto mark = getChild("_ActiveAll")) mark->setVisible(!complete);
  if (icon && m_tip != nullptr) m_tip->addTarget(icon, hover);
}

// The grey look and the tap lock change together here, while visibleStar leaves both alone.
void MingPaiChaKan::EnableStar(bool enabled) {
  m_starEnabled = enabled;
  colourOf(getChild("_star"), !enabled);
}

void MingPaiChaKan::visibleStar(bool visible) {
  if (const auto star = getChild("_star")) star->setVisible(visible);
}

void MingPaiChaKan::onCloseHandler(platform::Event& event) {
  // The base class handles the close first, then the owner hears of it.
  TitleWindow::onCloseHandler(event);
  if (const Callback callback = m_onClose) callback();
}

// Listeners go first, so no tap reaches a half-cleared window. Only configBaseUI and the build
// steps set them up.
void MingPaiChaKan::clear() {
  m_listeners.clear();
  if (m_tip != nullptr) {
    for (int g = 0; g < MAX_ATTR_NUM / 2; ++g) {
      if (const auto icon = getChild("_ActiveIcon" + std::to_string(g))) m_tip->removeTarget(icon);
    }
    for (const char* name : {"_star", "_ActiveIconHu"}) {
      if (const auto target = getChild(name)) m_tip->removeTarget(target);
    }
    // Has to run before m_roleIcons is emptied below, since that list is the way to these targets.
    for (const auto& icon : m_roleIcons) m_tip->removeTarget(icon->content());
  }
  for (const auto& box : m_bag) box->clear();
  for (const auto& box : m_cards) box->clear();
  m_bagPages->clear();
  for (const auto& icon : m_roleIcons) icon->clear();
  m_roleIcons.clear();
  m_roleGrid->clear();
  // After an earlier clear the grid is already off the window and has no parent, so the removal is
  // skipped.
  if (m_roleGrid->parent()) _spriteInstance->removeChild(m_roleGrid);
}

}  // namespace fatecard
