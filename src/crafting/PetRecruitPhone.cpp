/*
 * Lays the offers out in a paged grid and reports taps and closing to its owner through two
 * callbacks. configBaseUI swaps the movie's sample cell for the grid, which makes its cells
 * through the function given there; updatePetList only passes new data to the grid. The window
 * keeps every cell it made, so that clear can detach them all.
 */
#include "crafting/PetRecruitPhone.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/Sprite.h"
#include "shell/paging/PageGrid.h"
#include "ui/DialogBox.h"
#include "ui/Label.h"
#include "ui/Symbol.h"

namespace crafting {

PetRecruitPhone::PetRecruitPhone() { setSpriteInstance("Win", "PetRecruitPhone"); }

PetRecruitPhone::~PetRecruitPhone() = default;

platform::DisplayObjectContainerPtr PetRecruitPhone::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void PetRecruitPhone::configBaseUI() {
  TitleWindow::configBaseUI();
  double x = 0;
  double y = 0;
  // The sample cell serves only as a position mark; without it the grid stands at (0, 0).
  if (const auto first = getChild("_item0")) {
    x = first->x();
    y = first->y();
    _spriteInstance->removeChild(first);
  }
  m_grid = shell::PageGrid::create(CELLS, 1, CELL_GAP, 0);
  m_grid->setName(GRID_NAME);
  m_grid->setX(x);
  m_grid->setY(y);
  // A cell calls the window's callback as it is at the tap.
  m_grid->setNewItemFunction([this] {
    auto item = std::make_shared<PetRecruitItem>();
    item->setOnRecruit([this](const PetRecruitEntry& entry) {
      if (const auto callback = m_onRecruit) callback(entry);
    });
    // Kept here as well as in the grid, because clear has to reach each cell to drop its listeners
    // and its callback, which captures this window.
    m_items.push_back(item);
    return item;
  });
  _spriteInstance->addChild(m_grid);
  const auto frame = std::dynamic_pointer_cast<ui::DialogBox>(getChild("_Win"));
  if (frame && frame->closeSymbol()) {
    const auto close = frame->closeSymbol();
    // The button's position is relative to the frame, so the frame's offset is added before it
    // moves to the window: a button at (700, 5) in a frame at (10, 20) goes to (710, 25). Adding
    // it after the grid puts it on top, where the grid cannot cover it.
    close->setX(frame->x() + close->x());
    close->setY(frame->y() + close->y());
    _spriteInstance->addChild(close);
  }
}

void PetRecruitPhone::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback releases this layout.
  if (const auto callback = m_onClose) callback();
}

void PetRecruitPhone::setLabel(const char* child, const std::string& text) const {
  if (const auto label = std::dynamic_pointer_cast<ui::Label>(getChild(child))) {
    label->setText(text);
  }
}

void PetRecruitPhone::upateMyFame(std::int64_t reputation) {
  _myFame = reputation;
  setLabel("_TxtMyFame", std::to_string(reputation));
}

void PetRecruitPhone::updateMyPetNum(int current, int maximum) {
  setLabel("_TxtMyPetNum", std::to_string(current) + "/" + std::to_string(maximum));
}

void PetRecruitPhone::updatePetList(const std::vector<PetRecruitEntry>& list) {
  std::vector<shell::PageGrid::Datum> data;
  data.reserve(list.size());
  // Each entry is copied into its own shared record, so the cells do not depend on the caller's
  // list after this call.
  for (const auto& entry : list) data.push_back(std::make_shared<const PetRecruitEntry>(entry));
  m_grid->setDataProvide(std::move(data));
}

void PetRecruitPhone::clear() {
  for (const auto& item : m_items) item->clear();
  m_items.clear();
  if (m_grid) m_grid->clear();
  m_onClose = nullptr;
  m_onRecruit = nullptr;
  baseClear();
}

}  // namespace crafting
