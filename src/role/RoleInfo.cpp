/*
 * Shows one character record at a time beside a grid of pet icons, with buttons that act on the
 * selected pet. configBaseUI() must run before the setters and updates, since they use the
 * dialogs, holes and parts it creates. updateOpenGridSize() and updateRoleIconList() fill the
 * grid; select() then stores the chosen guid and name and reports the guid through a callback, and
 * updateRoleInfo() draws the record handed back. The buttons read that stored selection and do
 * nothing while it is GUID_INVALID.
 */
#include "role/RoleInfo.h"

#include <algorithm>
#include <cmath>

#include "character/PetType.h"
#include "character/PlayerRoleInfo.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/Lang.h"
#include "crafting/Holes.h"
#include "items/BoxIconCache.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "role/MCRoleIcon.h"
#include "role/PetAttrLang.h"
#include "role/RoleValues.h"
#include "role/RoleViewLang.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/SymbolParts.h"

namespace role {

namespace {

using character::PlayerRoleInfo;
using core::Lang;

// Frame numbers of the tab clips, which focus() switches between.
constexpr int kSelected = 2;
constexpr int kOther = 1;
// The _tableId of a record that isn't a pet's; such a record gets no growth tip.
constexpr int kNoPet = -1;

// Pairs a label's name in the movie with the function that makes its text. The lambdas capture
// nothing, so they convert to plain function pointers. A new row needs a label of that name in the
// movie, because configBaseUI() requires each one.
struct RecordLabel {
  const char* label;
  std::string (*text)(const PlayerRoleInfo&);
};

// Every value as plain decimal text, without a unit.
const RecordLabel kLabels[] = {
    {"_RoleLevel", [](const PlayerRoleInfo& r) { return Lang::toText(r.level); }},
    {"_Quality", [](const PlayerRoleInfo& r) { return Lang::toText(r.battleStrength()); }},
    {"_RoleType", [](const PlayerRoleInfo& r) { return r.typeName; }},
    {"_Attack", [](const PlayerRoleInfo& r) { return Lang::toText(r.attack); }},
    {"_Defense", [](const PlayerRoleInfo& r) { return Lang::toText(r.defend); }},
    {"_Hit", [](const PlayerRoleInfo& r) { return Lang::toText(r.hit); }},
    {"_Dodge", [](const PlayerRoleInfo& r) { return Lang::toText(r.dodge); }},
    {"_Critical", [](const PlayerRoleInfo& r) { return Lang::toText(r.critical); }},
    {"_CriticalHurt", [](const PlayerRoleInfo& r) { return Lang::toText(r.CriticalDamage); }},
    {"_CounterAttack", [](const PlayerRoleInfo& r) { return Lang::toText(r.AttackBack); }},
    {"_CounterHurt", [](const PlayerRoleInfo& r) { return Lang::toText(r.AttackBackDecay); }},
    {"_ContiAttack", [](const PlayerRoleInfo& r) { return Lang::toText(r.ContinuousAttack); }},
    {"_ContiTimes", [](const PlayerRoleInfo& r) { return Lang::toText(r.ContinuousAttackCount); }},
    {"_ContiDecay", [](const PlayerRoleInfo& r) { return Lang::toText(r.ContinuousAttackDecayt); }},
    {"_AttackSpeed", [](const PlayerRoleInfo& r) { return Lang::toText(r.attackSpeed); }},
};

// The total goes in first, so that the position is set against the new range and not the previous
// record's.
void setBar(ui::ProgressBar& bar, double total, double position) {
  bar.setTotal(total);
  bar.setPos(position);
}

}  // namespace

// GUID_INVALID stands for no selection, so the pet buttons stay without effect until select()
// succeeds.
RoleInfo::RoleInfo() : m_selectPetGuid(core::DataUtils::GUID_INVALID) {
  setSpriteInstance("RoleDetailInfo", ASSET);
}

RoleInfo::~RoleInfo() = default;

// The base class sets itself up first. The parts are fetched before the helpers below run, because
// listenButtons() attaches to the buttons found here.
void RoleInfo::configBaseUI() {
  TitleWindow::configBaseUI();
  m_remove = ui::requirePart<ui::Button>(*this, "_Remove");
  m_show = ui::requirePart<ui::Button>(*this, "_show");
  m_distribute = ui::requirePart<ui::Button>(*this, "_Distribute");
  m_batchDistribute = ui::requirePart<ui::Button>(*this, "_BatchDistribute");
  m_clean = ui::requirePart<ui::Button>(*this, "_Clean");
  m_btnMosaic = ui::requirePart<ui::Button>(*this, "_BtnMosaic");
  m_petNum = ui::requirePart<ui::Label>(*this, "_petNum");
  m_roleName = ui::requirePart<platform::TextField>(*this, "_RoleName");
  m_health = ui::requirePart<ui::ProgressBar>(*this, "_Health");
  m_exp = ui::requirePart<ui::ProgressBar>(*this, "_Exp");
  m_grow = ui::requirePart<ui::ProgressBar>(*this, "_Grow");
  // The results are dropped: the lookup is made so that a label missing from the movie shows up at
  // set-up and not at the first update.
  for (const RecordLabel& row : kLabels) ui::requirePart<ui::Label>(*this, row.label);
  // The callback is copied before the call, here and in the other handlers, so it stays alive even
  // if it replaces the member while running.
  m_listeners.listen(*m_btnMosaic, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto callback = m_onGotoMosaic) callback();
  });
  buildTabs();
  for (const RoleTip& row : petRecordTips()) ui::requirePart(*this, row.area);
  m_bodyCanvas = std::make_shared<platform::Sprite>();
  // The figure covers part of the panel, so it takes no mouse input and taps reach what lies
  // beneath.
  m_bodyCanvas->setMouseEnabled(false);
  m_bodyCanvas->setMouseChildren(false);
  m_bodyCanvas->setX(BODY_X);
  m_bodyCanvas->setY(BODY_Y);
  _spriteInstance->addChildAt(m_bodyCanvas, 1);
  buildDialogs();
  buildSlots();
  listenButtons();
  buildHoles();
}

void RoleInfo::buildTabs() {
  m_tab0 = ui::requirePart<platform::MovieClip>(*this, "_tab0");
  m_tab1 = ui::requirePart<platform::MovieClip>(*this, "_tab1");
  // Needs both tabs, so it follows their lookup. This page is tab 1 and starts out selected.
  focus(1);
  for (const auto& tab : {m_tab0, m_tab1}) {
    tab->setButtonMode(true);
    tab->setMouseChildren(false);
  }
  // Just tab 0 listens, as tab 1 stands for the page already on show.
  m_listeners.listen(*m_tab0, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto callback = m_onShowMainRole) callback();
  });
}

// Creates and centres the two dialogs without showing them; openDialog() adds them when needed.
void RoleInfo::buildDialogs() {
  m_box = std::make_shared<PointBox>();
  m_refreshBox = std::make_shared<RefreshBox>();
  const double width = _spriteInstance->width();
  const double height = _spriteInstance->height();
  for (core::BaseSpritePane* dialog : {static_cast<core::BaseSpritePane*>(m_box.get()),
                                       static_cast<core::BaseSpritePane*>(m_refreshBox.get())}) {
    // Rounded down to whole pixels: a dialog 301 wide in a panel 900 wide stands at 299, not
    // 299.5.
    dialog->setX(std::floor((width - dialog->width()) / 2));
    dialog->setY(std::floor((height - dialog->height()) / 2));
  }
}

void RoleInfo::buildSlots() {
  for (int i = 0; i < SLOTS; ++i) {
    auto frame = ui::requirePart<platform::Sprite>(*this, "_l" + std::to_string(i));
    // Required here because updateOpenGridSize() uses the locker without a null check.
    ui::requirePart(*frame, "_locker");
    frame->setButtonMode(true);
    m_listeners.listen(*frame, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      // Tested at the tap, so slots opened later are respected. With 6 open, slots 0 to 5 ignore
      // the tap and slot 6 reports 6.
      if (i < m_petSize) return;
      if (const auto callback = m_onOpenGrid) callback(i);
    });
    m_lockGridList[static_cast<std::size_t>(i)] = std::move(frame);
  }
}

// Wraps each action in one shared test for a selected pet. The action is moved into the listener,
// so it outlives this method.
void RoleInfo::listenButtons() {
  const auto onTap = [this](const std::shared_ptr<ui::Button>& button, std::function<void()> act) {
    m_listeners.listen(*button, platform::MouseEvent::CLICK,
                       [this, act = std::move(act)](platform::Event&) {
                         if (m_selectPetGuid != core::DataUtils::GUID_INVALID) act();
                       });
  };
  onTap(m_remove, [this] {
    if (const auto callback = m_onRemove) callback(m_selectPetGuid);
  });
  onTap(m_show, [this] {
    if (const auto callback = m_onShow) callback(m_selectPetGuid);
  });
  onTap(m_distribute, [this] {
    const auto callback = m_onDistribute;
    if (!callback) return;
    // The second argument is a completion function that shows the tip. Escaping keeps a character
    // such as < in the pet's name from being read as markup.
    callback(m_selectPetGuid, [this] {
      if (!m_tip) return;
      m_tip->textTip(m_distribute, Lang::sprintf(RoleViewLang::PET_POINT_ADDED(),
                                                 platform::escapeHtml(m_selectPetName)));
    });
  });
  onTap(m_batchDistribute, [this] {
    // The dialog keeps its own copy of the guid, taken when it opens. Focus is set last, once the
    // dialog is in the display list.
    m_box->petId = m_selectPetGuid;
    openDialog(*m_box);
    m_box->setFocus();
  });
  onTap(m_clean, [this] {
    m_refreshBox->petId = m_selectPetGuid;
    openDialog(*m_refreshBox);
  });
}

// Placement is shared with the pet page through PetInfoExt; only the asset name and the upgrade
// handler are this panel's own.
void RoleInfo::buildHoles() {
  m_holes = PetInfoExt::placeHoles(
      *this, ASSET, [this](int hole, int stoneTableId) { onUpLevelBtnClick(hole, stoneTableId); });
}

void RoleInfo::onUpLevelBtnClick(int hole, int stoneTableId) {
  if (const auto callback = m_onUpLevelLingShi) callback(hole, stoneTableId);
}

// Added as the last child, so the dialog lies over the rest of the panel.
void RoleInfo::openDialog(core::BaseSpritePane& dialog) {
  _spriteInstance->addChild(dialog.Instance());
}

// The base class handles the close first; the callback then runs with that done.
void RoleInfo::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto callback = m_onClose) callback();
}

// The pointer is not owned. Record tips are registered only when there is a tip, while the holes
// are told in either case; later uses test m_tip for null.
void RoleInfo::setTip(shell::ITip* tip) {
  m_tip = tip;
  if (m_tip) {
    for (const RoleTip& row : petRecordTips()) m_tip->addTarget(getChild(row.area), row.text());
  }
  m_holes->setTip(m_tip);
}

void RoleInfo::setOnBatchDistribute(PointBox::OkCallback callback) {
  m_box->onOk(std::move(callback));
}

void RoleInfo::setOnClean(RefreshBox::OkCallback callback) {
  m_refreshBox->onOk(std::move(callback));
}

// 0 selects the first tab, and any other value selects the second.
void RoleInfo::focus(int tab) {
  m_tab0->gotoAndStop(tab == 0 ? kSelected : kOther);
  m_tab1->gotoAndStop(tab == 0 ? kOther : kSelected);
}

void RoleInfo::setGrowPointDistributeVisible(bool on) {
  for (const auto& button : {m_distribute, m_batchDistribute, m_clean}) button->setVisible(on);
}

// Unlocks the first count slots. Read-only mode is also applied here, so m_readOnly must be set
// before this call.
void RoleInfo::updateOpenGridSize(int count) {
  m_petSize = count;
  // m_petSize keeps the count as given, but the loops use the clamped one to stay inside the slot
  // array: a count of SLOTS + 2 opens SLOTS.
  const int open = std::clamp(count, 0, SLOTS);
  for (int i = 0; i < open; ++i) {
    const auto& frame = m_lockGridList[static_cast<std::size_t>(i)];
    frame->getChildByName("_locker")->setVisible(false);
    frame->setButtonMode(false);
  }
  // When read-only, the slots still locked can't be bought and the selected pet can't be removed
  // or shown.
  if (!m_readOnly) return;
  for (int i = open; i < SLOTS; ++i) {
    const auto& frame = m_lockGridList[static_cast<std::size_t>(i)];
    frame->setButtonMode(false);
    frame->setMouseEnabled(false);
  }
  m_remove->setVisible(false);
  m_show->setVisible(false);
}

// Draws a record into the labels, bars and name. Passing true for selectFirst also selects the
// first icon, if there is one.
void RoleInfo::updateRoleInfo(const PlayerRoleInfo* info, bool selectFirst) {
  // Comes first because select() runs the m_onShowRoleInfo callback: if that draws a record too,
  // the one passed here is drawn over it.
  if (selectFirst) select(0);
  // A null info draws a default record, which clears the previous character's values.
  const PlayerRoleInfo blank;
  const PlayerRoleInfo& record = info ? *info : blank;
  m_roleName->setTextColor(nameColour(record));
  m_roleName->setText(record.name);
  for (const RecordLabel& row : kLabels) {
    ui::requirePart<ui::Label>(*this, row.label)->setText(row.text(record));
  }
  setBar(*m_health, static_cast<double>(record.hpMax), static_cast<double>(record.hp));
  setBar(*m_exp, static_cast<double>(record.expMax()), static_cast<double>(record.exp));
  setBar(*m_grow, static_cast<double>(record.growMax()), static_cast<double>(record.grow));
  if (!m_tip) return;
  // The tip's text depends on the pet's table id, so it is registered again with each pet's record
  // and taken off for a record without a pet.
  if (record._tableId == kNoPet) {
    m_tip->removeTarget(m_grow);
    return;
  }
  m_tip->addTarget(
      m_grow,
      Lang::sprintf(PetAttrLang::GROW_POINT_REWARD(),
                    character::PetType::getPetGrowPointRates(static_cast<int>(record._tableId))));
}

// The batch dialog gets the new total as well, whether or not it is open.
void RoleInfo::updatGrowPoint(std::int32_t points) {
  m_leftGrowPoint = points;
  m_box->initPoint(points);
}

// Makes the icon for one fixed grid position; updateRoleIconList() later puts different pets into
// it.
std::shared_ptr<MCRoleIcon> RoleInfo::makeIcon(std::size_t index) {
  auto icon = std::make_shared<MCRoleIcon>();
  // The remainder gives the column and the whole-number quotient the row. With four columns, for
  // example, index 5 would be column 1, row 1. The division must happen before the cast to double.
  icon->setX(ICON_X + ICON_STEP * static_cast<double>(index % COLUMNS));
  icon->setY(ICON_Y + ICON_STEP * static_cast<double>(index / COLUMNS));
  // The listener holds the position, not a guid, so after a refill a tap selects the pet now in
  // that place.
  m_listeners.listen(*icon->content(), platform::MouseEvent::CLICK,
                     [this, index](platform::Event&) { select(index); });
  _spriteInstance->addChild(icon->content());
  return icon;
}

// Refills the existing icons and makes more when needed. A position shows either its icon or its
// slot frame, so one is taken out as the other goes in.
void RoleInfo::updateRoleIconList(const std::vector<IconEntry>& entries) {
  // Reads the open size, so updateOpenGridSize() should come first. The number of entries is not
  // capped here, unlike the icons below.
  m_petNum->setText(PET_COUNT + std::to_string(entries.size()) + "/" + std::to_string(m_petSize));
  // The cap keeps m_iconList no longer than m_lockGridList, so both can be indexed with the same
  // k.
  const std::size_t shown = std::min(entries.size(), static_cast<std::size_t>(SLOTS));
  while (m_iconList.size() < shown) m_iconList.push_back(makeIcon(m_iconList.size()));
  // Empties the surplus icons for later use: with five icons and three entries, positions 3 and 4
  // get their slot frames back.
  for (std::size_t k = shown; k < m_iconList.size(); ++k) {
    _spriteInstance->addChild(m_lockGridList[k]);
    const auto& icon = m_iconList[k];
    // The null image marks the icon as empty, and select() relies on it; the old guid is left in
    // place.
    icon->setImage(nullptr);
    icon->setFocus(false);
    icon->setTook(false);
    icon->iconName.clear();
    if (icon->content()->parent()) icon->content()->parent()->removeChild(icon->content());
  }
  for (std::size_t k = 0; k < shown; ++k) {
    const IconEntry& entry = entries[k];
    const auto& icon = m_iconList[k];
    icon->id = static_cast<std::uint32_t>(entry.index);
    icon->guid = entry.id;
    icon->setTook(entry.take);
    icon->iconName = entry.name;
    _spriteInstance->addChild(icon->content());
    if (m_lockGridList[k]->parent()) m_lockGridList[k]->parent()->removeChild(m_lockGridList[k]);
    icon->setImage(items::BoxIconCache::getOut(entry.icon, false));
  }
  // Adding the figure again moves it above the icons just added; they stay tappable because it
  // takes no mouse input.
  _spriteInstance->addChild(m_bodyCanvas);
}

// Makes the pet at this position the target of the buttons, moves the focus to its icon and
// reports it.
void RoleInfo::select(std::size_t index) {
  // A position out of range or an emptied icon leaves the previous selection untouched and makes
  // no callback.
  if (index >= m_iconList.size() || !m_iconList[index]->image()) return;
  const auto& chosen = m_iconList[index];
  m_selectPetGuid = chosen->guid;
  m_selectPetName = chosen->iconName;
  for (const auto& icon : m_iconList) icon->setFocus(icon == chosen);
  // Called last, so the callback finds the selection and the focus already up to date.
  if (const auto callback = m_onShowRoleInfo) callback(m_selectPetGuid);
}

// Draws from the stored m_lingShiList, so the list has to be up to date before a pet is rendered.
void RoleInfo::renderCurrPetLingShi(const std::string& petId) {
  PetInfoExt::renderHoles(*m_holes, m_lingShiList, petId);
}

// Holes and mosaic button are switched together, so the button isn't offered while the holes are
// disabled.
void RoleInfo::enabeldHole(bool on) {
  m_holes->setEnabled(on);
  m_btnMosaic->setVisible(on);
}

}  // namespace role
