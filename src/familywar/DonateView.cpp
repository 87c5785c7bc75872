/*
 * Opens the donation window and keeps it in step with the player's data. show() loads the movie
 * and then render() builds the layout, wires its callbacks and places it; update() pushes the
 * player's numbers and the ranking into it. The layout speaks in whole thousands of beads, while
 * the player data and the request count single beads, so the conversion happens here in both
 * directions. The player detail listener is attached when a layout is created and detached in
 * clear().
 */
#include "familywar/DonateView.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/mvc/window/ViewNames.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "family/Family.h"
#include "familywar/Donate.h"
#include "familywar/DonateViewLang.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertView.h"

namespace familywar {

namespace {

// The earth spirit beads' place in the role's resources.
constexpr std::size_t kBeads = 4;

}  // namespace

DonateView::DonateView() = default;
DonateView::~DonateView() = default;

void DonateView::show() {
  if (inStage()) {
    update();
    return;
  }
  loadAssets(
      Donate::ASSET, [this] { render(); }, DonateViewLang::Loading());
}

void DonateView::render() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Donate>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->onClose = [this] { close(); };
    m_layout->onBuy = [this] {
      if (const auto market = core::ViewNames::find(*_view, "market")) market->show();
    };
    m_layout->onDonate = [this](std::int32_t thousands) { onDonate(thousands); };
    m_layout->onTodayDonate = [this] { m_layout->updatePersonList(true); };
    m_layout->onHistoryDonate = [this] { m_layout->updatePersonList(false); };
    m_layout->tabs().openWindows(*_view);
    // Comes after openWindows() so that this handler is empty whatever that call set.
    m_layout->tabs().onDonate = nullptr;  // the tab of this window
    // The listener is made once and kept, because clear() has to cancel with the same one that was
    // patched here. It may outlive a layout, hence the check inside.
    if (!m_onDetailBack) {
      m_onDetailBack = core::DataListener(platform::whileAlive(this, [](DonateView& self) {
        if (self.m_layout) self.update();
      }));
    }
    _data->patch(character::Mod_Player::Get_Player_Detail, m_onDetailBack);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  update();
}

void DonateView::update() {
  if (!m_layout) return;
  const character::PlayerData& player = *_data->player();
  m_layout->updateMyDonate(player.familycontribute);
  const std::int64_t beads = player.roleInfo.resourcesList[kBeads].value_or(0);
  // Part thousands are dropped: 12999 beads give 12. A negative count gives 0, and the upper bound
  // keeps the narrowing cast in range.
  m_layout->updateMyResources(static_cast<std::int32_t>(
      std::clamp<std::int64_t>(beads / 1000, 0, std::numeric_limits<std::int32_t>::max())));
  // The tab is read back from the layout, so a redraw caused by a reply leaves the player on the
  // same ranking.
  m_layout->updatePersonList(m_layout->state() == Donate::STATE_TODAY_DONATE);
}

void DonateView::onDonate(std::int32_t thousands) {
  if (thousands <= 0) {
    _view->showTip(DonateViewLang::DonateInvaild());
    return;
  }
  // The check above makes the unsigned cast keep its value; an entry of 3 becomes 3000 beads. The
  // answer handler holds this number and not the view, so it does not depend on the window still
  // being open.
  const std::uint32_t beads = static_cast<std::uint32_t>(thousands) * 1000u;
  // The amount goes out as asked, whatever the entry shows by the answer.
  _view->alert()->ask(core::Lang::sprintf(DonateViewLang::DonateConfirm(), beads),
                      [beads] { family::Family::Contribute(beads); });
}

void DonateView::close() {
  leaveWindowLayer();
  clear();
}

void DonateView::clear() {
  if (m_onDetailBack) _data->cancelPatch(character::Mod_Player::Get_Player_Detail, m_onDetailBack);
  dropLayout(m_layout);
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::DonateView> View::donate() {
  return createObject<familywar::DonateView>();
}

}  // namespace core
