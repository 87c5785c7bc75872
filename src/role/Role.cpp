/*
 * Builds and fills the equipment window. configBaseUI() resolves the named parts, adds the figure
 * layer and places the slots; the setters use those parts without checking them, so it has to run
 * first. The owner then supplies the callbacks, tip, head picture and player record, and
 * updateRoleInfo() writes the record into labels and bars.
 */
#include "role/Role.h"

#include <string>

#include "character/PlayerRoleInfo.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "role/MCRoleBox.h"
#include "role/RoleInfoExt.h"
#include "role/RoleValues.h"
#include "shell/tip/ITip.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/SymbolParts.h"

namespace role {

namespace {

// Frames at which a tab clip is stopped, for the chosen tab and for the other one.
constexpr int kSelected = 2;
constexpr int kOther = 1;

}  // namespace

Role::Role() { setSpriteInstance("MCRoleMsg", ASSET); }

Role::~Role() = default;

void Role::configBaseUI() {
  TitleWindow::configBaseUI();
  m_roleHead = ui::requirePart(*this, "_roleHead");
  if (const auto head = std::dynamic_pointer_cast<platform::InteractiveObject>(m_roleHead))
    head->setMouseEnabled(false);
  buildTabs();
  m_bodyCanvas = std::make_shared<platform::Sprite>();
  // The figure is for display, so neither the layer nor its children take the mouse.
  m_bodyCanvas->setMouseEnabled(false);
  m_bodyCanvas->setMouseChildren(false);
  m_bodyCanvas->setX(BODY_X);
  m_bodyCanvas->setY(BODY_Y);
  _spriteInstance->addChildAt(m_bodyCanvas, 2);
  buildSlots();
}

void Role::buildTabs() {
  m_tab0 = ui::requirePart<platform::MovieClip>(*this, "_tab0");
  m_tab1 = ui::requirePart<platform::MovieClip>(*this, "_tab1");
  // Stops both clips on a definite frame before the window is first seen.
  focus(0);
  for (const auto& tab : {m_tab0, m_tab1}) {
    tab->setButtonMode(true);
    tab->setMouseChildren(false);
  }
  m_listeners.listen(*m_tab1, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto callback = m_onShowPet) callback();
  });
  // The tabs stay hidden until the owner asks for them through setTabVisible().
  setTabVisible(false);
}

void Role::buildSlots() {
  for (auto& box : RoleInfoExt::placeSlots(_spriteInstance, m_listeners)) {
    m_boxList.push_back(std::move(box));
  }
}

void Role::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The base class handles the event first, then the owner hears of it, if a callback is set.
  if (const auto callback = m_onClose) callback();
}

void Role::setTip(shell::ITip* tip) {
  if (!tip) return;
  // The window shows all but the last of the character panel's explained values.
  for (const RoleTip& row : roleTips()) {
    // A row whose hover area is not in the symbol is skipped.
    if (const auto area = getChild(row.area)) tip->addTarget(area, row.text());
  }
}

// Replaces the previous head; a null head just clears it. The old one is removed before the
// placeholder's index is read, so the index is current. Inserting at that index puts the new head
// directly below the placeholder, at the same position.
void Role::setRoleHead(platform::DisplayObjectPtr head) {
  if (m_head && m_head->parent()) m_head->parent()->removeChild(m_head);
  m_head = std::move(head);
  if (!m_head) return;
  m_head->setX(m_roleHead->x());
  m_head->setY(m_roleHead->y());
  _spriteInstance->addChildAt(m_head, _spriteInstance->getChildIndex(m_roleHead));
}

void Role::setTabVisible(bool on) {
  m_tab0->setVisible(on);
  m_tab1->setVisible(on);
}

// Tab 0 puts the first clip on frame 2 and the second on frame 1; a different number does the
// reverse.
void Role::focus(int tab) {
  m_tab0->gotoAndStop(tab == 0 ? kSelected : kOther);
  m_tab1->gotoAndStop(tab == 0 ? kOther : kSelected);
}

void Role::updateRoleInfo(const character::PlayerRoleInfo& info) {
  for (const RoleValue& value : roleValues()) {
    // Rows that name no label for this window are passed over, and so are labels the symbol lacks.
    if (!value.player) continue;
    if (const auto label = std::dynamic_pointer_cast<ui::Label>(getChild(value.player)))
      label->setText(value.text(info));
  }
  ui::requirePart<ui::Label>(*this, "_rank")->setText("0");
  const auto hp = ui::requirePart<ui::ProgressBar>(*this, "_hp");
  // With hp 300 and hpMax 1200 the bar gets a total of 1200 and a position of 300.
  hp->setTotal(static_cast<double>(info.hpMax));
  hp->setPos(static_cast<double>(info.hp));
  const auto exp = ui::requirePart<ui::ProgressBar>(*this, "_exp");
  exp->setTotal(static_cast<double>(info.expMax()));
  exp->setPos(static_cast<double>(info.exp));
}

}  // namespace role
