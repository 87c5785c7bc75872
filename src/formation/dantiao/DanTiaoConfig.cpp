/*
 * Lets the player fill the formation slots by dragging pets and skills from two lists, move them
 * between slots or take them off. Both kinds of drag hook the stage for move and release: a list
 * icon is dragged itself and returns to its place, while a slot's content is shown by a copy that
 * joins the stage at the first move. Drops and double clicks end in raise(), which reports the
 * wanted change through _onChangePosition. The records are not altered by a drop; the change shows
 * when the update methods are called with new data.
 */
#include "formation/dantiao/DanTiaoConfig.h"

#include <cstdlib>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/protocols/DataUtils.h"
#include "ui/SymbolParts.h"
#include "formation/dantiao/CentreWindow.h"
#include "formation/dantiao/PetGrid.h"
#include "formation/dantiao/PetIcon.h"
#include "formation/dantiao/SkillIcon.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace formation::dantiao {

namespace {

// The pet list: two places a row.
constexpr double PET_LIST_X = 20;
constexpr double PET_LIST_Y = 60;
constexpr double PET_LIST_STEP = 50;
// The slots in a row, the skill row under them.
constexpr double SLOT_X = 130;
constexpr double SLOT_Y = 50;
constexpr double SLOT_STEP = 62;
constexpr double SKILL_ROW_Y = 200;
constexpr double SKILL_X_INSET = 6;

// Fills rows of two from the left: entry 5 is in column 1 of row 2, at x 70 and y 160.
platform::Point petListPlace(std::size_t i) {
  return {PET_LIST_X + static_cast<double>(i % 2) * PET_LIST_STEP,
          PET_LIST_Y + static_cast<double>(i / 2) * PET_LIST_STEP};
}

platform::Point skillRowPlace(std::size_t i) {
  return {SLOT_X + SKILL_X_INSET + static_cast<double>(i) * SLOT_STEP, SKILL_ROW_Y};
}

// Keeps one entry per record: surplus entries leave the window (their hooks go with them),
// missing ones are made.
template <class Icon>
void fitEntries(std::vector<DanTiaoConfig::ListEntry>& entries, std::size_t count,
                platform::DisplayObjectContainer& window) {
  // Surplus goes from the back, so the entries that stay keep their index, which their listeners
  // have captured.
  while (entries.size() > count) {
    window.removeChild(entries.back().mc->content());
    entries.back().mc->clear();
    entries.pop_back();
  }
  while (entries.size() < count) {
    DanTiaoConfig::ListEntry entry;
    entry.mc = std::make_shared<Icon>();
    entries.push_back(std::move(entry));
  }
}

}  // namespace

DanTiaoConfig::DanTiaoConfig() { setSpriteInstance("DanTiaoConfig", IconBase::ASSET); }

DanTiaoConfig::~DanTiaoConfig() = default;

platform::DisplayObjectContainerPtr DanTiaoConfig::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void DanTiaoConfig::configBaseUI() {
  TitleWindow::configBaseUI();
  _petAllStrength = ui::requirePart<ui::Label>(*this, "_petAllStrength");
  _takeOff = ui::requirePart<ui::Button>(*this, "_takeOff");
  _ok = ui::requirePart<ui::Button>(*this, "_ok");
  // The symbol must hold this button, but it is taken off the display at once.
  _spriteInstance->removeChild(_takeOff);
  m_listeners.listen(*_ok, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto callback = _onClose) callback();
  });

  // Backgrounds stay hidden until updatePetList() shows one per listed pet; they are added first,
  // so that icons added later draw over them.
  for (std::size_t i = 0; i < _petBackList.size(); ++i) {
    auto back = std::make_shared<PetIcon>();
    const platform::Point at = petListPlace(i);
    back->content()->setX(at.x);
    back->content()->setY(at.y);
    back->content()->setVisible(false);
    addChild(back->content());
    _petBackList[i] = std::move(back);
  }

  for (int i = 0; i < SLOTS; ++i) {
    SlotRecord& record = _petGridList[i];
    record.mc = std::make_shared<PetGrid>(i);
    record.mc->setX(SLOT_X + i * SLOT_STEP);
    record.mc->setY(SLOT_Y);
    record.mc->setLock(false);
    record.playerId = core::DataUtils::GUID_INVALID;
    addChild(record.mc->content());
    for (const int kind : {PET_TYPE, SKILL_TYPE}) {
      auto& target = *place(i, kind).content();
      m_listeners.listen(target, platform::MouseEvent::MOUSE_DOWN,
                         [this, i, kind](platform::Event&) { onSlotDown(i, kind); });
      m_listeners.listen(target, platform::MouseEvent::DOUBLE_CLICK,
                         [this, i, kind](platform::Event&) { onSlotDoubleClick(i, kind); });
    }
    TempGrid& copies = _tempGridList[i];
    copies.pet = std::make_shared<PetIcon>();
    copies.skill = std::make_shared<SkillIcon>();
    for (IconBase* copy : {static_cast<IconBase*>(copies.pet.get()),
                           static_cast<IconBase*>(copies.skill.get())}) {
      // The copy travels under the pointer, so it must not become the target of pointer events
      // itself.
      copy->Instance()->setMouseEnabled(false);
      copy->setFrameVisible(false);
    }
  }
}

void DanTiaoConfig::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto callback = _onClose) callback();
}

void DanTiaoConfig::reposition(int, int, int maxWidth, int maxHeight, platform::Point) {
  centreWindow(*content(), maxWidth, maxHeight);
}

// Callers pass a slot from 0 to SLOTS - 1; a kind other than PET_TYPE gives the skill icon. The
// icon stays owned by the slot's PetGrid.
IconBase& DanTiaoConfig::place(int slot, int kind) const {
  const PetGrid& grid = *_petGridList[slot].mc;
  return kind == PET_TYPE ? static_cast<IconBase&>(grid.petIcon()) : grid.skillIcon();
}

IconBase& DanTiaoConfig::dragCopy(int slot, int kind) const {
  const TempGrid& copies = _tempGridList[slot];
  return kind == PET_TYPE ? static_cast<IconBase&>(*copies.pet) : *copies.skill;
}

// Reports a wanted move: from is -1 for something out of a list, to is -1 for something taken off
// the slots. Ids are strings for both kinds, a skill's number being written as text.
void DanTiaoConfig::raise(const std::string& fromId, int from, const std::string& toId, int to,
                          int kind) {
  // A copy: the callback may redraw this window.
  if (const auto callback = _onChangePosition) callback(fromId, from, toId, to, kind);
}

void DanTiaoConfig::updateDanTiaoConfigInfo(const DanTiaoData::LineUp& list,
                                            std::int64_t strength) {
  _petAllStrength->setText(std::to_string(strength));
  for (int i = 0; i < SLOTS; ++i) {
    SlotRecord& record = _petGridList[i];
    const DanTiaoData::Slot& slot = list[i];
    record.mc->setLock(!slot.open);
    // The pet and skill pointers tell later whether a place is filled, while the ids are what a
    // drop reports; an empty place has the invalid GUID or skill id -1.
    record.player = slot.pet;
    record.skill = slot.skill;
    record.playerId = slot.pet ? slot.pet->id : core::DataUtils::GUID_INVALID;
    record.skillId = slot.skill ? slot.skill->id : -1;
    record.mc->petIcon().setIconUrl(slot.pet ? std::optional(slot.pet->icon) : std::nullopt);
    record.mc->skillIcon().setIconUrl(slot.skill ? std::optional(slot.skill->icon)
                                                 : std::nullopt);
  }
}

void DanTiaoConfig::updatePetList(const std::vector<DanTiaoData::PetEntry>& list) {
  // Pets beyond the prepared backgrounds are not shown. With 3 pets, backgrounds 0 to 2 become
  // visible and the rest are hidden.
  const std::size_t count = std::min(list.size(), _petBackList.size());
  fitEntries<PetIcon>(_petMCList, count, *_spriteInstance);
  for (std::size_t i = 0; i < _petBackList.size(); ++i) {
    _petBackList[i]->content()->setVisible(i < count);
  }
  for (std::size_t i = 0; i < count; ++i) {
    ListEntry& entry = _petMCList[i];
    entry.id = list[i].id;
    entry.take = list[i].take;
    entry.home = petListPlace(i);
    entry.mc->content()->setX(entry.home.x);
    entry.mc->content()->setY(entry.home.y);
    entry.mc->setIconUrl(list[i].icon);
    entry.mc->setLock(entry.take);
    // Entries survive a refresh, so listeners are added once; a second set would handle each press
    // twice. The captured index stays right because fitEntries() adds and removes at the back.
    if (entry.hooks.empty()) {
      entry.hooks.listen(*entry.mc->content(), platform::MouseEvent::MOUSE_DOWN,
                         [this, i](platform::Event&) { onListDown(PET_TYPE, i); });
    }
    addChild(entry.mc->content());
  }
}

void DanTiaoConfig::updateSkillList(const std::vector<DanTiaoData::SkillEntry>& list) {
  const std::size_t count = std::min<std::size_t>(list.size(), SLOTS);
  fitEntries<SkillIcon>(_skillMCList, count, *_spriteInstance);
  for (std::size_t i = 0; i < count; ++i) {
    ListEntry& entry = _skillMCList[i];
    // Stored as text so that pets and skills can share ListEntry and raise(); fillSkillTip() turns
    // it back into a number.
    entry.id = std::to_string(list[i].id);
    entry.take = list[i].take;
    entry.learned = list[i].learned;
    entry.home = skillRowPlace(i);
    auto& icon = static_cast<SkillIcon&>(*entry.mc);
    icon.content()->setX(entry.home.x);
    icon.content()->setY(entry.home.y);
    icon.setFrameVisible(false);
    icon.setIconUrl(list[i].icon);
    icon.setLock(!entry.learned);
    icon.setTake(entry.take);
    if (entry.hooks.empty()) {
      entry.hooks.listen(*icon.content(), platform::MouseEvent::MOUSE_DOWN,
                         [this, i](platform::Event&) { onListDown(SKILL_TYPE, i); });
      entry.hooks.listen(*icon.content(), platform::MouseEvent::ROLL_OVER,
                         [this, i](platform::Event&) { fillSkillTip(i); });
    }
    // The skills share one tip sprite, so its text has to be filled at roll-over for the skill
    // under the pointer.
    if (_tip) _tip->addTarget(icon.content(), platform::DisplayObjectPtr(_skillTip.sprite()));
    addChild(icon.content());
  }
}

void DanTiaoConfig::fillSkillTip(std::size_t index) {
  const ListEntry& entry = _skillMCList[index];
  _skillTip.compose(std::atoi(entry.id.c_str()), entry.learned);
}

void DanTiaoConfig::onListDown(int kind, std::size_t index) {
  ListEntry& entry = (kind == PET_TYPE ? _petMCList : _skillMCList)[index];
  if (entry.take) return;
  const auto icon = entry.mc->Instance();
  // Brought to the front so that the dragged icon is not hidden behind the slots and other icons.
  _spriteInstance->setChildIndex(icon, _spriteInstance->numChildren() - 1);
  platform::Stage* stage = _spriteInstance->stage();
  if (stage == nullptr) return;
  icon->startDrag();
  m_dragListeners.clear();
  // The stage hears the pointer wherever the icon's picture leaves gaps.
  m_dragListeners.listen(*stage, platform::MouseEvent::MOUSE_MOVE,
                         [mc = entry.mc](platform::Event&) { mc->setFrameVisible(false); });
  m_dragListeners.listen<platform::MouseEvent>(
      *stage, platform::MouseEvent::MOUSE_UP, [this, kind, index](platform::MouseEvent& event) {
        onListUp(kind, index, {event.stageX, event.stageY});
      });
}

void DanTiaoConfig::onListUp(int kind, std::size_t index, const platform::Point& at) {
  m_dragListeners.clear();
  const ListEntry& entry = (kind == PET_TYPE ? _petMCList : _skillMCList)[index];
  entry.mc->Instance()->stopDrag();
  // The icon returns home before the search for a target, so a drop outside the slots leaves the
  // list as it was.
  entry.mc->content()->setX(entry.home.x);
  entry.mc->content()->setY(entry.home.y);
  // Dragging hid the frame; it comes back for pets, while skill icons in the row show none.
  entry.mc->setFrameVisible(kind == PET_TYPE);
  // A copy, as the callback may refresh the lists and overwrite the entry while the id is in use.
  const std::string id = entry.id;
  for (int t = 0; t < SLOTS; ++t) {
    const SlotRecord& target = _petGridList[t];
    if (target.mc->lock()) continue;
    for (const int placeKind : {PET_TYPE, SKILL_TYPE}) {
      if (!place(t, placeKind).content()->hitTestPoint(at.x, at.y)) continue;
      // A pet let go over a skill place, or the reverse, is dropped without effect.
      if (placeKind != kind) return;
      const std::string toId =
          kind == PET_TYPE ? target.playerId : std::to_string(target.skillId);
      // A pet dropped on the empty slot 3 is reported with from -1, the invalid GUID and to 3; for
      // a skill the target id would be "-1".
      raise(id, -1, toId, t, kind);
      return;
    }
  }
}

void DanTiaoConfig::onSlotDown(int slot, int kind) {
  const SlotRecord& record = _petGridList[slot];
  if (record.mc->lock()) return;
  if (kind == PET_TYPE ? !record.player : !record.skill) return;
  // Kept from the press on, so a refresh during the drag does not change which thing the release
  // reports.
  _tempGridList[slot].id = kind == PET_TYPE ? record.playerId : std::to_string(record.skillId);
  // The copy is only prepared here; onSlotMove() puts it on the stage, so a plain click shows
  // nothing.
  currentIcon = &dragCopy(slot, kind);
  currentIcon->setIconUrl(place(slot, kind).iconUrl());
  m_dragSlot = slot;
  m_dragKind = kind;
  _mouseDown = true;
  platform::Stage* stage = _spriteInstance->stage();
  if (stage == nullptr) return;
  m_dragListeners.clear();
  m_dragListeners.listen<platform::MouseEvent>(
      *stage, platform::MouseEvent::MOUSE_MOVE,
      [this](platform::MouseEvent& event) { onSlotMove({event.stageX, event.stageY}); });
  m_dragListeners.listen<platform::MouseEvent>(
      *stage, platform::MouseEvent::MOUSE_UP,
      [this](platform::MouseEvent& event) { onSlotUp({event.stageX, event.stageY}); });
}

void DanTiaoConfig::onSlotMove(const platform::Point& at) {
  if (!_mouseDown || currentIcon == nullptr) return;
  platform::Stage* stage = _spriteInstance->stage();
  if (stage == nullptr) return;
  const auto copy = currentIcon->Instance();
  // Joining the stage also marks that the pointer has moved, which onSlotUp() reads from the
  // copy's parent.
  if (copy->parent().get() != stage) stage->addChild(copy);
  // Centred on the pointer: at stage x 300, a copy 40 wide is placed at 280.
  copy->setX(at.x - copy->width() / 2);
  copy->setY(at.y - copy->height() / 2);
}

void DanTiaoConfig::onSlotUp(const platform::Point& at) {
  _mouseDown = false;
  m_dragListeners.clear();
  IconBase* const copy = std::exchange(currentIcon, nullptr);
  // No parent means the press had no move, so a click raises nothing. Removing the copy below
  // resets this sign for the next press.
  if (copy == nullptr || copy->Instance()->parent() == nullptr) return;
  copy->Instance()->parent()->removeChild(copy->Instance());
  const int source = m_dragSlot;
  const int kind = m_dragKind;
  const std::string id = _tempGridList[source].id;
  for (int t = 0; t < SLOTS; ++t) {
    const SlotRecord& target = _petGridList[t];
    if (target.mc->lock() || !place(t, kind).content()->hitTestPoint(at.x, at.y)) continue;
    // Compared by slot, so that a thing with the same picture as another can move onto it.
    if (t == source) return;
    raise(id, source, kind == PET_TYPE ? target.playerId : std::to_string(target.skillId), t,
          kind);
    return;
  }
  // No open place of this kind was hit, so the thing is to leave its slot; the target id "-1"
  // serves both kinds.
  raise(id, source, "-1", -1, kind);
}

// Takes the content off with the same report as a drop outside the slots. The presses of the
// double click raise nothing themselves while the pointer stays still.
void DanTiaoConfig::onSlotDoubleClick(int slot, int kind) {
  const SlotRecord& record = _petGridList[slot];
  // An empty or shut place has nothing to take off.
  if (record.mc->lock() || (kind == PET_TYPE ? !record.player : !record.skill)) return;
  raise(kind == PET_TYPE ? record.playerId : std::to_string(record.skillId), slot, "-1", -1,
        kind);
}

void DanTiaoConfig::setOpenGridIndex(int index) {
  if (index < 0 || index >= SLOTS) return;
  PetGrid& grid = *_petGridList[index].mc;
  // Opening concerns the pet place and the skill place together, as both share the slot's lock.
  grid.petIcon().setIconUrl(std::nullopt);
  grid.skillIcon().setIconUrl(std::nullopt);
  grid.setLock(false);
}

}  // namespace formation::dantiao
