/*
 * Shows the pets on offer as one scrolled column of rows and passes a row's recruit call on to the
 * window's owner. configBaseUI prepares an empty list layer and its scroll bar; each updatePetList
 * then discards the old rows and builds new ones. Reputation and tip service are handed to a row
 * only while it is built, so upateMyFame and setTip have to run before updatePetList.
 */
#include "crafting/PetRecruit.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "crafting/PetsBox.h"
#include "platform/display/Sprite.h"
#include "ui/Label.h"
#include "ui/ScrollBar.h"

namespace crafting {

PetRecruit::PetRecruit() { setSpriteInstance("Win", "PetRecruit"); }

PetRecruit::~PetRecruit() { removeRows(); }

platform::DisplayObjectContainerPtr PetRecruit::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance, WIDTH, HEIGHT);
  return m_content;
}

void PetRecruit::configBaseUI() {
  TitleWindow::configBaseUI();
  m_listLayer = std::make_shared<platform::Sprite>();
  m_listLayer->setX(LIST_X);
  m_listLayer->setY(LIST_Y);
  _spriteInstance->addChild(m_listLayer);
  m_scrollBar = ui::ScrollBar::create();
  m_scrollBar->setShowWidth(LIST_WIDTH);
  m_scrollBar->setShowHeight(LIST_HEIGHT);
  m_scrollBar->setVisibleScrollbar(false);
}

void PetRecruit::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback releases this layout.
  if (const auto callback = m_onClose) callback();
}

void PetRecruit::setLabel(const char* child, const std::string& text) const {
  if (const auto label = std::dynamic_pointer_cast<ui::Label>(getChild(child))) {
    label->setText(text);
  }
}

void PetRecruit::updateMyPetNum(int current, int maximum) {
  setLabel("_TxtMyPetNum", std::to_string(current) + "/" + std::to_string(maximum));
}

void PetRecruit::upateMyFame(std::int64_t reputation) {
  m_myFame = reputation;
  setLabel("_TxtMyFame", std::to_string(reputation));
}

void PetRecruit::updatePetList(const std::vector<PetRecruitRow>& rows) {
  removeRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto box = std::make_shared<PetsBox>(static_cast<int>(i));
    // Rows stack by their own height: if a row is 90 high, the row with index 2 starts at 180.
    box->setY(static_cast<double>(i) * box->height());
    box->setTip(m_tip);
    box->setMyFame(m_myFame);
    // m_onRecruit is read when the row calls, so a callback set after the rows were built still
    // counts. The local copy keeps the function alive if the call clears this window.
    box->setOnRecruit([this](const PetRecruitEntry& entry) {
      if (const auto callback = m_onRecruit) callback(entry);
    });
    box->setData(rows[i]);
    m_listLayer->addChild(box->content());
    m_rows.push_back(std::move(box));
  }
  m_scrollBar->setTarget(m_listLayer);
  // Measured after the rows are added, because the layer's height comes from its children.
  m_scrollBar->setMainHeight(m_listLayer->height());
}

void PetRecruit::removeRows() {
  for (const auto& row : m_rows) {
    if (m_listLayer) m_listLayer->removeChild(row->content());
    row->clear();
  }
  m_rows.clear();
}

void PetRecruit::clear() {
  removeRows();
  // The scroll bar lets go of the layer before the layer leaves the window.
  if (m_scrollBar) m_scrollBar->setTarget(nullptr);
  if (m_listLayer && _spriteInstance) _spriteInstance->removeChild(m_listLayer);
  m_onClose = nullptr;
  m_onRecruit = nullptr;
  m_tip = nullptr;
  baseClear();
}

}  // namespace crafting
