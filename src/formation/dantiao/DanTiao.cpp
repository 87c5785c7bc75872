/*
 * Builds the duel window from its symbol, fills it with the line-up and waves it is given, and
 * turns a drag between strip slots into a position-change callback. A press on a filled slot lays
 * a copy of its icon over it, the first pointer move sets the copy following the pointer, and the
 * release looks for the slot beneath and reports the pair. A drop does not change the strip
 * itself; the new line-up comes in through updatePetGroup().
 */
#include "formation/dantiao/DanTiao.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/protocols/DataUtils.h"
#include "ui/SymbolParts.h"
#include "formation/dantiao/CentreWindow.h"
#include "formation/dantiao/MonsterIcon.h"
#include "formation/dantiao/WarGrid.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "ui/DialogBox.h"
#include "ui/Label.h"

namespace formation::dantiao {

namespace {

// The two wave panels, one under the other.
constexpr double PANEL_X = 20;
constexpr double PANEL_Y = 50;
constexpr double PANEL_GAP = 8;

}  // namespace

DanTiao::DanTiao() { setSpriteInstance("DanTiao", MonsterIcon::ASSET); }

DanTiao::~DanTiao() = default;

// Wraps the sprite on first use and returns that wrapper from then on; without a sprite or an
// earlier wrapper the result is null.
platform::DisplayObjectContainerPtr DanTiao::content() const {
  if (!m_content && _spriteInstance) {
    m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  }
  return m_content;
}

void DanTiao::configBaseUI() {
  TitleWindow::configBaseUI();
  _petAllStrength = ui::requirePart<ui::Label>(*this, "_petAllStrength");
  _win = ui::requirePart<ui::DialogBox>(*this, "_win");
  _current = std::make_shared<WarGrid>();
  _next = std::make_shared<WarGrid>();
  _current->setX(PANEL_X);
  _current->setY(PANEL_Y);
  _next->setX(PANEL_X);
  // With a first panel 120 high, the second starts at 50 + 120 + 8 = 178.
  _next->setY(PANEL_Y + _current->height() + PANEL_GAP);
  addChild(_current->content());
  addChild(_next->content());
  for (int i = 0; i < DanTiaoData::PET_SIZE; ++i) {
    // The part only marks a position: the slot's icon takes over its coordinates and the part is
    // removed.
    const auto place = ui::requirePart(*this, "_p" + std::to_string(i));
    PetGrid& grid = _petGridList[i];
    grid.mc = std::make_shared<MonsterIcon>(0);
    grid.index = i;
    grid.mc->setX(place->x());
    grid.mc->setY(place->y());
    _spriteInstance->removeChild(place);
    addChild(grid.mc->content());
    m_slotListeners.listen(*grid.mc->content(), platform::MouseEvent::MOUSE_DOWN,
                           [this, i](platform::Event&) { onSlotDown(i); });
  }
}

void DanTiao::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: closing releases this layout.
  if (const auto callback = _onClose) callback();
}

void DanTiao::setTip(shell::ITip* tip) {
  _tip = tip;
  if (_current) _current->setTip(tip);
  if (_next) _next->setTip(tip);
}

void DanTiao::setOnWar(std::function<void(int)> callback) {
  _onWar = std::move(callback);
  if (_current) _current->setOnWar(_onWar);
  if (_next) _next->setOnWar(_onWar);
}

void DanTiao::reposition(int, int, int maxWidth, int maxHeight, platform::Point) {
  // There may be no wrapper yet, hence the check. On a stage 800 wide with a limit of 1000, a
  // window 500 wide lands at x 150.
  if (const auto root = content()) centreWindow(*root, maxWidth, maxHeight);
}

void DanTiao::updatePetGroup(const DanTiaoData::LineUp& list, std::int64_t strength) {
  if (!_spriteInstance) return;
  _petAllStrength->setText(std::to_string(strength));
  for (std::size_t i = 0; i < _petGridList.size(); ++i) {
    PetGrid& grid = _petGridList[i];
    const DanTiaoData::Slot& record = list[i];
    grid.index = static_cast<int>(i);
    grid.mc->setIcon(record.pet ? std::optional(record.pet->icon) : std::nullopt);
    // An empty slot gets the invalid GUID, so the id of a pet shown there before does not linger.
    grid.id = record.pet ? record.pet->id : core::DataUtils::GUID_INVALID;
    grid.mc->setLock(!record.open);
  }
}

void DanTiao::updateMonsterGroup(int, bool, const WaveList& current, const WaveList& next, bool,
                                 bool) {
  if (!_current) return;
  _current->setIndex(0);
  _current->setSource(current);
  _next->setIndex(1);
  _next->setSource(next);
}

void DanTiao::setOpenGridIndex(int index) {
  if (index < 0 || index >= DanTiaoData::PET_SIZE || !_spriteInstance) return;
  MonsterIcon& icon = *_petGridList[index].mc;
  icon.setIcon(std::nullopt);
  icon.setLock(false);
}

void DanTiao::updateWarReport(const std::vector<std::string>& lines, bool, const std::string&) {
  // The previous report is discarded, and every line, the last included, gets a break after it.
  _warReport.clear();
  for (const std::string& line : lines) _warReport += line + "<br/>";
}

void DanTiao::setTitle(const std::string& title) {
  if (_win) _win->setText(title);
}

void DanTiao::onSlotDown(int slot) {
  const MonsterIcon& source = *_petGridList[slot].mc;
  if (source.lock() || !source.icon()) return;
  // One copy is made on the first drag and reused for later ones.
  if (!_dragGrid) {
    _dragGrid = std::make_shared<MonsterIcon>(0);
    _dragGrid->setLock(false);
  }
  _dragGrid->setIcon(source.icon());
  _dragGrid->setFrameVisible(true);
  _dragGrid->setX(source.x());
  _dragGrid->setY(source.y());
  addChild(_dragGrid->content());
  m_dragSlot = slot;
  _mouseDown = true;
  // Hooks left by an earlier press are dropped, so that one move or release is not handled twice.
  m_dragListeners.clear();
  // The stage hears the pointer wherever the icon's picture leaves gaps.
  platform::Stage* stage = _spriteInstance->stage();
  if (stage == nullptr) return;
  m_dragListeners.listen(*stage, platform::MouseEvent::MOUSE_MOVE,
                         [this](platform::Event&) { onDragMove(); });
  m_dragListeners.listen<platform::MouseEvent>(
      *stage, platform::MouseEvent::MOUSE_UP,
      [this](platform::MouseEvent& event) { onDragUp({event.stageX, event.stageY}); });
}

// Begins the drag at the first move after a press; _moving keeps later moves from starting it
// again.
void DanTiao::onDragMove() {
  if (!_mouseDown || _moving) return;
  // Read again from the slot, in case its picture changed since the press.
  _dragGrid->setIcon(_petGridList[m_dragSlot].mc->icon());
  _dragGrid->setFrameVisible(false);
  _dragGrid->Instance()->startDrag();
  _moving = true;
}

// Must run while the copy is still a child of the sprite. m_dragSlot keeps its value because
// onDragUp() reads it afterwards.
void DanTiao::stopDragging() {
  _mouseDown = false;
  _moving = false;
  _dragGrid->Instance()->stopDrag();
  _spriteInstance->removeChild(_dragGrid->content());
  m_dragListeners.clear();
}

void DanTiao::onDragUp(const platform::Point& at) {
  // Saved first because stopDragging() resets the flag; a press and release without a move changes
  // nothing.
  const bool moved = _moving;
  stopDragging();
  if (!moved) return;
  const int source = m_dragSlot;
  for (const PetGrid& target : _petGridList) {
    const MonsterIcon& icon = *target.mc;
    if (icon.lock() || !icon.icon()) return;
    // Compared by slot, so that two pets with the same picture can change places.
    if (target.index != source && icon.content()->hitTestPoint(at.x, at.y)) {
      // A copy: the callback may release this layout.
      if (const auto callback = _onChangePosition) {
        // A drop from slot 2 on slot 5 reports slot 2's pet id and 2, then slot 5's pet id and 5.
        callback(_petGridList[source].id, source, target.id, target.index, 0);
      }
      return;
    }
  }
}

void DanTiao::clear() {
  if (!_spriteInstance) return;
  // The copy is in the sprite only while _mouseDown is set, so a running drag ends before
  // removeChildren() empties the sprite.
  if (_dragGrid && _mouseDown) stopDragging();
  _spriteInstance->removeChildren();
  m_slotListeners.clear();
  m_dragListeners.clear();
  for (PetGrid& grid : _petGridList) {
    if (grid.mc) grid.mc->clear();
  }
  if (_dragGrid) _dragGrid->clear();
  _current->clear();
  _next->clear();
  _onClose = nullptr;
  _onConfig = nullptr;
  _onAddWarTimes = nullptr;
  _onOpenTimer = nullptr;
  _onCloseTimer = nullptr;
  _onViewReport = nullptr;
  _onWar = nullptr;
  _onChangePosition = nullptr;
  _onBefore = nullptr;
  _onNext = nullptr;
  _tip = nullptr;
  _petAllStrength.reset();
  _win.reset();
  // The base is cleared last, after the uses of _spriteInstance above.
  baseClear();
}

}  // namespace formation::dantiao
