/*
 * Builds the window shared by the item containers: it wires three buttons to replaceable callbacks
 * and fills a paged container with slot widgets. makeGrids() then puts a grid over each widget, so
 * it needs configBaseUI() to have run. A press on the sort button runs its callback and then
 * starts a timed lock that ignores further presses.
 */
#include "items/PackBase.h"

#include "core/mvc/window/View.h"
#include "core/utils/FilterUtils.h"
#include "items/BoxGrid.h"
#include "items/MCPageBox.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "shell/paging/PageContainer.h"

namespace items {

namespace {

// A page holds 4 × 5 = 20 slots, so 100 slots take five pages and 54 take three, the last with 14.
constexpr int kPageLines = 4;
constexpr int kPerLine = 5;
constexpr int kGap = 6;
const char* const kButtons[3] = {"_Btn1", "_Btn2", "_Btn3"};

}  // namespace

PackBase::PackBase(const std::string& symbol, int size) : m_size(size) {
  setSpriteInstance(symbol, ASSET);
}

void PackBase::configBaseUI() {
  TitleWindow::configBaseUI();
  for (int i = 0; i < 3; ++i) {
    if (const auto button = getChild(kButtons[i])) {
      m_listeners.listen(*button, platform::MouseEvent::CLICK,
                         [this, i](platform::Event&) { pressed(i); });
    }
  }
  m_pages = shell::PageContainer::create(kPageLines, kPerLine, kGap, kGap);
  m_pages->setPageBtnType(shell::PageContainer::PAGE_BTN_TYPE_MULTIPLE);
  if (const auto placeholder = getChild("_item0")) {
    m_pages->setX(placeholder->x());
    m_pages->setY(placeholder->y());
    // The placeholder only marks the position of the pages and would otherwise stay visible with
    // them.
    _spriteInstance->removeChild(placeholder);
  }
  _spriteInstance->addChild(m_pages);
  auto& view = core::View::getInstance();
  for (int i = 0; i < m_size; ++i) {
    auto instance = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        view.getAssetsObject(ASSET, "MCPageBox"));
    // Without the symbol the list stays shorter than m_size, so other code goes by m_boxes.size().
    if (!instance) break;
    // Names count from 1 while indexes count from 0: index 0 is "g1".
    instance->setName("g" + std::to_string(i + 1));
    m_boxes.push_back(std::make_shared<MCPageBox>(instance));
    m_pages->addChild(instance);
  }
}

std::shared_ptr<MCPageBox> PackBase::getBoxbyIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_boxes.size())) return nullptr;
  // The static cast holds because configBaseUI() puts nothing but MCPageBox objects in the list.
  return std::static_pointer_cast<MCPageBox>(m_boxes[static_cast<std::size_t>(index)]);
}

std::vector<std::unique_ptr<BoxGrid>> PackBase::makeGrids(
    int type, int openSize, const std::function<void(BoxGrid&)>& onClick,
    const std::function<void(BoxGrid&)>& onDoubleClick) {
  std::vector<std::unique_ptr<BoxGrid>> grids;
  for (int i = 0; i < static_cast<int>(m_boxes.size()); ++i) {
    auto grid = std::make_unique<BoxGrid>(i, type, m_boxes[static_cast<std::size_t>(i)]);
    grid->onClick = onClick;
    grid->onDoubleClick = onDoubleClick;
    grid->canDrag = false;
    // With openSize 30, indexes 0 to 29 are open and 30 onwards locked.
    grid->setLock(i >= openSize);
    grids.push_back(std::move(grid));
  }
  return grids;
}

void PackBase::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // Calls a copy, so the callback may replace m_onClose while it runs.
  if (const Callback callback = m_onClose) callback();
}

void PackBase::pressed(int button) {
  // Index 1 is _Btn2, the sort button; the other two are never held back.
  if (button == 1 && m_sortLocked) return;
  if (const Callback callback = m_onBtn[button]) callback();
  if (button == 1) lockSort();
}

void PackBase::lockSort() {
  const auto button = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(btn2());
  // The timer runs on the stage's loop, so off the stage no lock is set.
  auto* stage = _spriteInstance->stage();
  if (!button || stage == nullptr) return;
  const auto takeInput = [button](bool on) {
    button->setMouseEnabled(on);
    button->setMouseChildren(on);
  };
  m_sortLocked = true;
  takeInput(false);
  button->setFilters(core::FilterUtils::grayFilterArr());
  // Drops a pending unlock before the new one is scheduled, so that an earlier timer cannot end
  // this lock early.
  m_sortLock.clear();
  m_sortLock.delay(
      stage->loop(),
      [this, button, takeInput] {
        m_sortLocked = false;
        takeInput(true);
        button->setFilters({});
      },
      SORT_LOCK_MS);
}

}  // namespace items
