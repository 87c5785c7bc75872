/*
 * Runs the guardian window from loading its symbol to taking it down. show() loads the assets and
 * then calls open(), which creates the layout, wires its callbacks and subscribes to family detail
 * replies; each reply leads to refresh(). close() takes the window off its layer and clear() ends
 * the subscription and drops the layout, so the next show() starts afresh.
 */
#include "familywar/FamilyGuardView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "family/Family.h"
#include "family/Mod_Family.h"
#include "familywar/FamilyGuard.h"
#include "role/AssetLoadLang.h"
#include "town/map/TownMapView.h"

namespace familywar {

FamilyGuardView::FamilyGuardView() : m_onDetail([this] { refresh(true); }) {}
FamilyGuardView::~FamilyGuardView() = default;

void FamilyGuardView::show() {
  if (inStage()) {
    refresh(true);
    return;
  }
  loadAssets(
      FamilyGuard::ASSET, [this] { open(); }, role::AssetLoadLang::LOAD_FAMILY_GUARD());
}

void FamilyGuardView::open() {
  // Two show() calls during loading can bring open() here twice; the second finds the layout and
  // does not subscribe again.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyGuard>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnLevelUp([this] { levelUp(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    _data->patch(family::Mod_Family::DETAIL, m_onDetail);
    // Stores the matching unsubscribe step, which clear() sets off through m_detailHook.
    m_detailHook.add([this] { _data->cancelPatch(family::Mod_Family::DETAIL, m_onDetail); });
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // Opening changes nothing about the guardian, so the town figure is left as it is.
  refresh(false);
}

void FamilyGuardView::refresh(bool withFigure) {
  if (!m_layout) return;
  const auto own = family::Family::SelfFamily();
  // Without a family the level is 0, so the panels show whatever rows 0 and 1 hold, or blanks.
  m_layout->setCurrentLevel(own ? own->guardLevel : 0);
  if (!withFigure) return;
  const auto town = _view->townMap();
  if (town->inStage()) town->updateFamilyGuard();
}

// Nothing is redrawn here: a raised level appears with the next family detail reply.
void FamilyGuardView::levelUp() { family::Family::levelUpFamilyGuard(); }

void FamilyGuardView::close() {
  leaveWindowLayer();
  clear();
}

void FamilyGuardView::clear() {
  m_detailHook.clear();
  dropLayout(m_layout);
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyGuardView> View::familyGuard() {
  return createObject<familywar::FamilyGuardView>();
}

}  // namespace core
