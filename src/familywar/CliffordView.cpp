/*
 * Connects the prayer wheel to the family and player data. show() loads the movie and render()
 * builds and wires the layout; a prayer goes out through family::Family::clifford(), and its
 * result comes back through onPrayed() to play(). When the spin ends, the layout calls
 * onPlayCom(), which in auto mode starts the next round. Closing depends on the wheel's phase, so
 * a layout can outlive its place on the stage and be shown again by render().
 */
#include "familywar/CliffordView.h"

#include <functional>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/NumberText.h"
#include "family/Family.h"
#include "family/FamilyConfig.h"
#include "family/FamilyLevelConfig.h"
#include "familywar/Clifford.h"
#include "familywar/CliffordViewLang.h"
#include "familywar/DonateView.h"
#include "items/ItemData.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace familywar {

CliffordView::CliffordView() = default;
CliffordView::~CliffordView() = default;

void CliffordView::show() {
  if (inStage()) {
    update();
    return;
  }
  // Made once and kept, because clear() must cancel the patch with the same listener that render()
  // registered. The wrapper keeps a late call from reaching a destroyed view.
  if (!m_onUpdate) {
    m_onUpdate =
        core::DataListener(platform::whileAlive(this, [](CliffordView& self) { self.update(); }));
  }
  loadAssets(
      Clifford::ASSET, [this] { render(); }, CliffordViewLang::Loading());
  // The answer may come before or after the movie: update() does nothing without a layout, and
  // render() updates on its own.
  if (family::Family::hasFamily() && !family::Family::SelfFamily()) {
    family::Family::Detail(_data->player()->roleInfo.familyid, m_onUpdate);
  }
}

void CliffordView::render() {
  // A layout that was taken off in mid-spin is reused with its wiring, so callbacks and patch are
  // set up for a new one only.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Clifford>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->onclose = [this] { close(); };
    m_layout->onClifford = [this] { onClifford(); };
    m_layout->onAutoClifford = [this] { onAutoClifford(); };
    m_layout->onCancelAuto = [this] { m_layout->setMode(Clifford::MODE_NORMAL); };
    m_layout->onPlayCom = [this] { onPlayCom(); };
    family::FamilyTabs& tabs = m_layout->tabs();
    // The order matters: openWindows() fills in the tab callbacks, and the loop below then wraps
    // what it finds there in the idle check.
    tabs.openWindows(*_view);
    tabs.onClifford = nullptr;  // the tab of this window
    // The other family windows wait for the wheel to stop.
    for (auto tab : {&family::FamilyTabs::onMyFamily, &family::FamilyTabs::onPerson,
                     &family::FamilyTabs::onDonate, &family::FamilyTabs::onRecruit}) {
      tabs.*tab = [this, open = tabs.*tab] {
        if (idleOrTip()) open();
      };
    }
    m_layout->setTip(&_view->tipV()->tip());
    _data->patch(character::Mod_Player::Get_Player_Detail, m_onUpdate);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  update();
  m_layout->visibleResetBtn(false);
  showItemTips(false);
}

// Also works while the window is off the stage, as long as its layout exists. The update
// afterwards refreshes the counters.
void CliffordView::play(int resultIndex) {
  if (!m_layout) return;
  m_layout->play(resultIndex);
  update();
}

void CliffordView::update() {
  if (!m_layout) return;
  m_layout->update(_data->player()->familycontribute);
  if (const family::FamilyPtr own = family::Family::SelfFamily()) {
    m_layout->updateRandomItems(family::FamilyConfig::getFamilyPrays(own->Level));
  }
}

bool CliffordView::idleOrTip() {
  if (Clifford::state() == Clifford::STATUE_READY) return true;
  _view->showTip(CliffordViewLang::CanNotClose());
  return false;
}

void CliffordView::close() {
  if (!idleOrTip()) {
    // Taken off by the window layer: the spin goes on, and the scene's tips come back while
    // the wheel is not shown.
    if (!inStage()) showItemTips(true);
    return;
  }
  // The window leaves its layer first, because clear() drops the layout.
  leaveWindowLayer();
  clear();
  showItemTips(true);
}

void CliffordView::clear() {
  if (m_onUpdate) _data->cancelPatch(character::Mod_Player::Get_Player_Detail, m_onUpdate);
  dropLayout(m_layout);
}

void CliffordView::showItemTips(bool on) {
  if (const auto& map = _view->screen()->currentMap()) map->showItemTip(on);
}

// The first failed check decides: with no prayers left and too little contribution the result is
// NO_TIMES, so no donation is offered. A contribution equal to the cost is enough.
int CliffordView::checkCanClifford() const {
  const family::FamilyPtr own = family::Family::SelfFamily();
  if (!own) return NO_FAMILY;
  if (own->cliffordNumLeft() == 0) return NO_TIMES;
  const auto& level = family::FamilyLevelConfig::getFamilyLevelconfig(own->Level);
  const std::int64_t cost =
      core::NumberText::readInt(core::CustomObject::field(level, "clifforcost"));
  if (_data->player()->familycontribute < cost) return CONTRIBUTE_LACK;
  using items::ItemData;
  const int bag = ItemData::EM_ITEM_CONTAINER_BAG;
  if (ItemData::GetItemNumByContiner(bag) >= ItemData::sizeOf(bag)) return PACK_FULL;
  return CAN_CLIFFORD;
}

void CliffordView::askDonate() {
  // Captures the view rather than this, so the answer does not depend on this window still being
  // there.
  _view->alert()->ask(CliffordViewLang::familycontributeLack(),
                      [view = _view] { view->donate()->switchSelf(); });
}

void CliffordView::onClifford() {
  // Only a lack of contribution is handled here; with any other result the prayer is still
  // requested.
  if (checkCanClifford() == CONTRIBUTE_LACK) {
    askDonate();
    return;
  }
  family::Family::clifford();
}

void CliffordView::onAutoClifford() {
  switch (checkCanClifford()) {
    case CAN_CLIFFORD:
      family::Family::clifford();
      m_layout->setMode(Clifford::MODE_AUTO);
      break;
    case CONTRIBUTE_LACK:
      askDonate();
      break;
    case NO_TIMES:
      _view->showTip(CliffordViewLang::NoTimes());
      break;
    case PACK_FULL:
      _view->alert()->confirm(CliffordViewLang::PACK_FULL);
      break;
    // NO_FAMILY ends here without a message.
    default:
      break;
  }
}

void CliffordView::onPlayCom() {
  // A single prayer stops here. In auto mode the checks run again before each prayer, since the
  // last one may have used up the prayers, the contribution or the bag space.
  if (!m_layout || m_layout->mode() != Clifford::MODE_AUTO) return;
  const int check = checkCanClifford();
  if (check == CAN_CLIFFORD) {
    onClifford();
    return;
  }
  // Auto mode ends before a dialog opens. When the prayers have run out it ends without a message.
  m_layout->setMode(Clifford::MODE_NORMAL);
  if (check == CONTRIBUTE_LACK) askDonate();
  if (check == PACK_FULL) _view->alert()->confirm(CliffordViewLang::PACK_FULL);
}

bool CliffordView::onPrayed(character::PlayerData&, core::View* view, std::int32_t slot) {
  // If the wheel has no layout, play() ignores the slot; the result is true in either case.
  if (view != nullptr) view->clifford()->play(slot);
  return true;
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::CliffordView> View::clifford() {
  return createObject<familywar::CliffordView>();
}

}  // namespace core
