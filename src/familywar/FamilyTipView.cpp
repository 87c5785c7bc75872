/*
 * Opens the family war tip, fills it once and passes on the player's single choice. show loads the
 * assets first and open runs only when they are there; it wires the layout's callbacks before the
 * layout goes onto the popup layer. Activity state and time left are read from the war model at
 * that moment only.
 */
#include "familywar/FamilyTipView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "familywar/FamilyWarActivityLang.h"
#include "familywar/FamilyWarController.h"
#include "familywar/FamilyWarTip.h"

namespace familywar {

FamilyTipView::FamilyTipView() = default;
FamilyTipView::~FamilyTipView() = default;

void FamilyTipView::show() {
  if (inStage()) return;
  loadAssets(
      FamilyWarTip::ASSET, [this] { open(); }, FamilyWarActivityLang::LOAD_INFO());
}

void FamilyTipView::open() {
  m_layout = core::Layout::getInstance().createLayoutObject<FamilyWarTip>();
  m_layout->setOnClose([this] { close(); });
  m_layout->setOnOperate([this](int flag) { operate(flag); });
  _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  const auto model = _data->familyWar();
  m_layout->setState(model->actState());
  m_layout->setLeftTime(model->actLeftTime());
  _popupLayer->addView(self(), m_layout->content());
  // close leaves this hook in place, so the reply to an operation sent just before closing can
  // still enter the war scene.
  _ctrl->familyWarCtrl()->hookWarScene();
}

void FamilyTipView::operate(int flag) {
  _ctrl->familyWarCtrl()->operate(flag);
  close();
}

void FamilyTipView::close() {
  leaveWindowLayer();
  clear();
}

void FamilyTipView::clear() { dropLayout(m_layout); }

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyTipView> View::familyActTip() {
  return createObject<familywar::FamilyTipView>();
}

}  // namespace core
