/*
 * Ties the bracket window to the bracket push through one stored listener that calls show. The
 * same listener object serves for hooking and unhooking, so close removes just this window's hook.
 */
#include "familywar/FamilyWarBettingView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "familywar/Mod_FamilyWar.h"

namespace familywar {

FamilyWarBettingView::FamilyWarBettingView() : m_onBracket([this] { show(); }) {}
FamilyWarBettingView::~FamilyWarBettingView() = default;

void FamilyWarBettingView::hookBracket() {
  // Cancelling first also keeps repeated calls from stacking the listener.
  _data->cancelPatch(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO);
  _data->patch(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, m_onBracket);
}

void FamilyWarBettingView::show() {}

void FamilyWarBettingView::close() {
  _data->cancelPatch(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, m_onBracket);
  leaveWindowLayer();
}

void FamilyWarBettingView::clear() {}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyWarBettingView> View::familyWarBetting() {
  return createObject<familywar::FamilyWarBettingView>();
}

}  // namespace core
