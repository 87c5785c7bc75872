/*
 * Opens, refreshes and closes the paged recruit window. show builds at once if the movie is
 * loaded, otherwise when the load ends; update fills the layout, and clear releases it, so the
 * next show starts with a new one.
 */
#include "crafting/PetRecruitPhoneView.h"

#include "character/PetData.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "crafting/PetRecruitPhone.h"
#include "crafting/PetRecuitController.h"

namespace crafting {

using character::PetData;

PetRecruitPhoneView::PetRecruitPhoneView() = default;
PetRecruitPhoneView::~PetRecruitPhoneView() = default;

void PetRecruitPhoneView::show() {
  if (_view->hasResource(ASSET)) {
    build();
  } else {
    loadAssets(
        ASSET, [this] { build(); }, LOAD_TEXT);
  }
  // Sent at each show, without waiting for a pending load; an update that comes before the layout
  // exists returns at once.
  enterZoo();
}

void PetRecruitPhoneView::build() {
  // Callbacks and follow belong to the creation of the layout, so showing an open window again
  // does not register them twice.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<PetRecruitPhone>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnRecruit([this](const PetRecruitEntry& entry) { requestRecruit(entry); });
    follow();
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  update();
}

void PetRecruitPhoneView::update() {
  if (!m_layout) return;
  m_layout->upateMyFame(myFame());
  m_layout->updateMyPetNum(PetData::getPetNum(PetData::PET_VECTOR_LIST), PetData::petListSize());
  m_layout->updatePetList(_ctrl->petRecruit()->getPetRecruitList());
  showDelayTip();
}

void PetRecruitPhoneView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

// Listeners go first, so no update reaches a layout being taken apart. m_layout keeps the layout
// alive past the registry and _ui until its own clear has run. Calling this with no window open
// skips that last step.
void PetRecruitPhoneView::clear() {
  unfollow();
  core::Layout::getInstance().delLayoutObject<PetRecruitPhone>();
  _ui = std::monostate{};
  if (m_layout) {
    m_layout->clear();
    m_layout.reset();
  }
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::PetRecruitPhoneView> View::petRecruitPhone() {
  return createObject<crafting::PetRecruitPhoneView>();
}

}  // namespace core
