/*
 * Draws the dragon cave window from the records it is handed and passes taps out through
 * callbacks, deciding nothing itself. init() must run first: it takes the named parts out of the
 * movie, puts item boxes in place of placeholders and keeps the figures' positions. The mode then
 * settles whether the cave buttons and two dragon panels stay, or the king's panel. setCurrCave()
 * spreads one cave over the figures, the dragon and the awards, while the head panels and the item
 * grid are filled by calls of their own. clear() takes listeners, tips and figures off again.
 */
#include "loot/dragon/Dragon.h"

#include <algorithm>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/FilterUtils.h"
#include "loot/DragonData.h"
#include "loot/dragon/ClipLabel.h"
#include "loot/dragon/DragonMc.h"
#include "loot/dragon/ItemBox.h"
#include "loot/dragon/Role.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "shell/tip/ITip.h"
#include "ui/SymbolParts.h"

namespace loot {

namespace {

constexpr int kGridGapX = 0;
constexpr int kGridGapY = -2;
constexpr const char* kPanels[] = {"_mcDragonInfo", "_mcNextDragonInfo", "_mcDragonInfoKing"};

platform::MovieClipPtr clipOf(const platform::DisplayObjectContainer& parent, const char* name) {
  return ui::requirePart<platform::MovieClip>(parent, name);
}

void setText(const platform::MovieClipPtr& panel, const char* name, const std::string& text) {
  ui::requirePart<platform::TextField>(*panel, name)->setText(text);
}

// Puts the object where its placeholder stood and takes the placeholder away.
platform::Point takePlace(platform::Sprite& window, const std::string& name) {
  const auto place = ui::requirePart(window, name);
  const platform::Point at{place->x(), place->y()};
  window.removeChild(place);
  return at;
}

// The window's grey marking of a cave not yet usable and of the dragon not fought now.
void markGrey(platform::DisplayObject& object, bool grey) {
  // An empty filter list removes the grey, so the same call both sets and lifts the mark.
  object.setFilters(grey ? std::vector<platform::BitmapFilterPtr>{core::FilterUtils::filterGray2()}
                         : std::vector<platform::BitmapFilterPtr>{});
}

}  // namespace

Dragon::Dragon() { setSpriteInstance("Win", ASSET); }

Dragon::~Dragon() { clear(); }

// The wrapper is made on the first call and kept, so later calls return the same object.
platform::DisplayObjectContainerPtr Dragon::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

// Returns null for an index out of range. In king mode no cave buttons are made, so there each
// index gives null.
platform::MovieClipPtr Dragon::caveButton(int index) const {
  if (index < 0 || index >= static_cast<int>(m_caves.size())) return nullptr;
  return m_caves[static_cast<std::size_t>(index)].clip;
}

// Compares the text, not the pointers. A name other than the first two gives the king's panel.
platform::MovieClipPtr Dragon::headPanel(const char* name) const {
  if (std::string_view(name) == kPanels[0]) return m_info;
  if (std::string_view(name) == kPanels[1]) return m_nextInfo;
  return m_kingInfo;
}

void Dragon::init(int mode) {
  m_mode = mode;
  m_dragonLayer = ui::requirePart<platform::Sprite>(*this, "_McDragon");
  m_roleLayer = ui::requirePart<platform::Sprite>(*this, "_RoleLayer");
  for (const auto& layer : {m_dragonLayer, m_roleLayer}) {
    // Takes out at most one child, the one the movie itself put in the layer.
    if (layer->numChildren() > 0) layer->removeChildAt(0);
  }
  // The dragon takes no mouse events, so its picture cannot catch clicks.
  m_dragonLayer->setMouseEnabled(false);
  m_dragonLayer->setMouseChildren(false);
  // All three panels are kept in members, because the ones the mode does not use leave the window
  // at the end of init() and could no longer be found there by name.
  m_info = clipOf(*_spriteInstance, kPanels[0]);
  m_nextInfo = clipOf(*_spriteInstance, kPanels[1]);
  m_kingInfo = clipOf(*_spriteInstance, kPanels[2]);
  for (const auto& panel : {m_info, m_kingInfo}) {
    const auto crit = clipOf(*panel, "m_CritMC");
    crit->gotoAndStop(1);
    crit->setVisible(false);
  }
  m_ingot = ui::requirePart<platform::TextField>(*this, "_Ingot");
  m_coins = ui::requirePart<platform::TextField>(*this, "_Coins");
  m_listeners.listen(*ui::requirePart(*this, "_btnClose"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // The callback is copied before the call: it may close the window and
                       // replace or clear the member while it is still running. The other
                       // callbacks here are copied for the same reason.
                       if (const Callback close = m_onClose) close();
                     });
  m_listeners.listen(*ui::requirePart(*this, "_btnAutoPickUp"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const Callback pickAll = m_onAutoPickUp) pickAll();
                     });
  const auto crit = clipOf(*m_info, "m_CritMC");
  // The clip holds this script, so it captures the clip weakly to avoid a cycle. The clip is
  // rested and the flag dropped before the callback runs, so the callback already finds the effect
  // finished and may start it again.
  ClipLabel::on(*crit, MAX_KILL_PLAY_COM, [this, weak = std::weak_ptr(crit)] {
    if (const auto clip = weak.lock()) ClipLabel::rest(*clip);
    m_maxKillPlaying = false;
    if (const Callback done = m_onMaxKillPlayCom) done();
  });
  // The script captures this window, so its removal is kept with the listeners and goes with them.
  m_listeners.add([weak = std::weak_ptr(crit)] {
    if (const auto clip = weak.lock()) ClipLabel::off(*clip, MAX_KILL_PLAY_COM);
  });
  if (mode == MODE_LITTLE_BIG) {
    initCaveButtons();
  } else {
    for (int i = 0; i < CAVE_COUNT; ++i) {
      _spriteInstance->removeChild(ui::requirePart(*this, "_cave" + std::to_string(i)));
    }
  }
  // The positions are read from the placeholders before these are removed; updateFigures() uses
  // them later.
  for (int i = 0; i < FIGURE_COUNT; ++i) {
    m_figureAt[static_cast<std::size_t>(i)] = takePlace(*_spriteInstance, "_attack" + std::to_string(i));
  }
  initGrid();
  initAwards();
  m_kingAt = takePlace(*_spriteInstance, "_attackKing");
  if (mode == MODE_LITTLE_BIG) {
    _spriteInstance->removeChild(m_kingInfo);
  } else {
    _spriteInstance->removeChild(m_info);
    _spriteInstance->removeChild(m_nextInfo);
  }
}

void Dragon::initCaveButtons() {
  for (int i = 0; i < CAVE_COUNT; ++i) {
    // Levels count from 1 and part names from 0: "_cave0" is level 1.
    CaveButton button{i + 1, clipOf(*_spriteInstance, ("_cave" + std::to_string(i)).c_str()), {}};
    button.clip->gotoAndStop(1);
    button.clip->setButtonMode(true);
    button.clip->setMouseChildren(false);
    // A button stays grey until updateCaveList() brings a usable cave for it.
    ui::setGreyed(*button.clip, true);
    // The listeners keep an index, not a reference, since m_caves may move its elements as it
    // grows. The index is the place push_back will give this button.
    const std::size_t at = m_caves.size();
    m_listeners.listen(*button.clip, platform::MouseEvent::CLICK, [this, at](platform::Event&) {
      const DragonCaveInfoPtr cave = m_caves[at].cave;
      // No record has been assigned yet, so the tap does nothing.
      if (!cave) return;
      if (const auto tapped = m_onInToCave) tapped(cave);
    });
    m_listeners.listen(*button.clip, platform::MouseEvent::MOUSE_OVER, [this, at](platform::Event&) {
      ui::requirePart(*m_caves[at].clip, "_light")->setVisible(true);
    });
    m_listeners.listen(*button.clip, platform::MouseEvent::MOUSE_OUT, [this, at](platform::Event&) {
      // Once a cave is current, its light stays on when the pointer leaves; the other buttons lose
      // theirs.
      if (m_currCave && m_currCave->level != m_caves[at].level) {
        ui::requirePart(*m_caves[at].clip, "_light")->setVisible(false);
      }
    });
    m_caves.push_back(std::move(button));
  }
}

void Dragon::initGrid() {
  m_grid = shell::PageGrid::create(GRID_ACROSS, GRID_DOWN, kGridGapX, kGridGapY);
  m_grid->setShowPageBtnLayer(true);
  m_grid->setNewItemFunction([this] { return makeGridBox(); });
  // The boxes are reused from page to page, so tips are tidied after each turn.
  m_grid->setOnPageChange([this] { refreshGridTips(); });
  ui::placeInstead(*this, "_item0", m_grid);
}

// Makes one box for the grid on request. Its index is the number of boxes made before it, which
// gives its place within a page.
std::shared_ptr<ItemBox> Dragon::makeGridBox() {
  auto box = std::make_shared<ItemBox>(ASSET);
  box->index = static_cast<int>(m_gridBoxes.size());
  box->setLock(false);
  // The DOUBLE_CLICK listener below needs this switched on.
  box->Instance()->setDoubleClickEnabled(true);
  // The listeners hang on the box's own content, so they hold a plain pointer rather than a share
  // that would keep the box alive. m_gridBoxes owns the box, and clear() drops the listeners
  // first.
  ItemBox* raw = box.get();
  m_listeners.listen(*box->content(), platform::MouseEvent::DOUBLE_CLICK,
                     [this, raw](platform::Event&) {
                       const items::ItemPtr item = raw->item();
                       if (!item) return;
                       // Turns the place on the page into a place in the whole list: box 3 at page
                       // index 2 with 12 boxes a page is slot 3 + 12 * 2 = 27.
                       const int slot = raw->index + m_grid->pageSize() * m_grid->pageIndex();
                       if (const auto pick = m_onPickUp) pick(item->tableId(), slot);
                     });
  m_listeners.listen(*box->content(), platform::MouseEvent::MOUSE_OVER,
                     [raw](platform::Event&) { raw->setLight(true); });
  m_listeners.listen(*box->content(), platform::MouseEvent::MOUSE_OUT,
                     [raw](platform::Event&) { raw->setLight(false); });
  m_gridBoxes.push_back(box);
  return box;
}

void Dragon::initAwards() {
  for (int i = 0; i < AWARD_COUNT; ++i) {
    auto box = std::make_shared<ItemBox>(ASSET);
    box->index = i;
    box->setNum(0);
    box->setLight(false);
    box->setLock(false);
    // Award boxes start hidden; updateAwardList() shows those that get an icon.
    box->setVisible(false);
    ItemBox* raw = box.get();
    m_listeners.listen(*box->content(), platform::MouseEvent::MOUSE_OVER,
                       [raw](platform::Event&) { raw->setLight(true); });
    m_listeners.listen(*box->content(), platform::MouseEvent::MOUSE_OUT,
                       [raw](platform::Event&) { raw->setLight(false); });
    ui::placeInstead(*this, "_drop" + std::to_string(i), box->content());
    m_awards[static_cast<std::size_t>(i)] = std::move(box);
  }
}

void Dragon::updateCaveList(const std::vector<DragonCaveInfoPtr>& list) {
  // Buttons and records are paired by position, and the shorter of the two ends the loop.
  for (std::size_t i = 0; i < m_caves.size() && i < list.size(); ++i) {
    CaveButton& button = m_caves[i];
    button.cave = list[i];
    if (!button.cave) continue;
    if (m_tip != nullptr) m_tip->addTarget(button.clip, button.cave->tipStr());
    if (button.cave->canUse()) {
      ui::setGreyed(*button.clip, false);
      // The "_canOpen" mark shows on a cave that is usable but not opened yet.
      ui::requirePart(*button.clip, "_canOpen")->setVisible(!button.cave->open);
    } else {
      markGrey(*button.clip, true);
    }
  }
}

void Dragon::setCurrCave(const DragonCaveInfoPtr& cave) {
  m_currCave = cave;
  // Null just forgets the current cave; figures, dragon and awards stay as they were.
  if (!cave) return;
  if (cave->state != DragonData::DRAGON_COMBAT_KING_DRAGON) {
    for (std::size_t i = 0; i < m_caves.size(); ++i) {
      // Frames count from 1, so button 0 shows frame 1 and button 3 frame 4.
      m_caves[i].clip->gotoAndStop(static_cast<int>(i) + 1);
      ui::requirePart(*m_caves[i].clip, "_light")->setVisible(m_caves[i].level == cave->level);
    }
  }
  updateFigures(cave->attackList());
  updateDragon(cave);
  updateAwardList(cave->dropList());
}

void Dragon::removeFigure(std::size_t slot) {
  // This share keeps the figure alive until its content and tip are gone. The slot must exist, and
  // the figures behind it move down by one.
  const std::shared_ptr<Role> figure = m_figures[slot];
  figure->clear();
  m_roleLayer->removeChild(figure->content());
  if (m_tip != nullptr) m_tip->removeTarget(figure->content());
  m_figures.erase(m_figures.begin() + static_cast<std::ptrdiff_t>(slot));
}

// Brings the shown figures in line with the list and keeps those whose style still matches, so
// they do not jump in again. With A, B, C shown and a list of A, C: A stays, B gives way to a new
// C, and the old C, now in slot 2 without a record, is removed.
void Dragon::updateFigures(const std::vector<DragonAttackInfoPtr>& list) {
  // The old click listeners hold old records and indices, so all are dropped and set again at the
  // end, for kept figures too.
  m_figureListeners.clear();
  std::size_t slot = 0;
  while (slot < static_cast<std::size_t>(FIGURE_COUNT)) {
    const DragonAttackInfoPtr record = slot < list.size() ? list[slot] : nullptr;
    const bool hasFigure = slot < m_figures.size();
    if (!record) {
      if (!hasFigure) break;
      removeFigure(slot);
      // The slot is not advanced, because the next figure has just moved into it.
      continue;
    }
    if (hasFigure && m_figures[slot]->attackId() == record->style()) {
      ++slot;
      continue;
    }
    if (hasFigure) removeFigure(slot);
    auto figure = std::make_shared<Role>(record->style());
    const auto shown = figure->content();
    shown->setScaleX(FIGURE_SCALE);
    shown->setScaleY(FIGURE_SCALE);
    // King mode uses one position whatever the slot.
    const platform::Point at =
        m_mode == MODE_KING ? m_kingAt : m_figureAt[slot];
    shown->setX(at.x);
    shown->setY(at.y);
    // The dragon is looked up when the blow falls, not captured, because updateDragon() may have
    // replaced it by then.
    figure->setOnAttack([this] {
      if (m_dragonMc) m_dragonMc->atked();
    });
    if (m_tip != nullptr) m_tip->addTarget(shown, record->tipStr());
    // Index 0 puts a new figure beneath those already in the layer.
    m_roleLayer->addChildAt(shown, 0);
    figure->jumpIn();
    m_figures.insert(m_figures.begin() + static_cast<std::ptrdiff_t>(slot), std::move(figure));
    ++slot;
  }
  for (std::size_t i = 0; i < m_figures.size() && i < list.size(); ++i) {
    const DragonAttackInfoPtr record = list[i];
    m_figureListeners.listen(*m_figures[i]->content(), platform::MouseEvent::CLICK,
                             [this, record, i](platform::Event&) {
                               if (const auto attack = m_onAttack) attack(record, static_cast<int>(i));
                             });
  }
}

void Dragon::updateDragon(const DragonCaveInfoPtr& cave) {
  // A cave without a state leaves the dragon shown before in place.
  if (cave->state == DragonCaveInfo::STATE_NONE) return;
  // The clip is rebuilt only when the state changes, since the state is also the clip's type;
  // otherwise just its pose is set.
  if (!m_dragonMc || m_dragonMc->type() != cave->state) {
    if (m_dragonMc) {
      m_dragonLayer->removeChild(m_dragonMc->content());
      m_dragonMc->clear();
    }
    m_dragonMc = std::make_shared<DragonMc>(cave->state);
    m_dragonMc->content()->setScaleX(FIGURE_SCALE);
    m_dragonMc->content()->setScaleY(FIGURE_SCALE);
    m_dragonLayer->addChild(m_dragonMc->content());
  }
  if (cave->isHurted()) {
    m_dragonMc->hurted();
  } else {
    m_dragonMc->idle();
  }
}

void Dragon::updateAwardList(const DragonDropList& list) {
  for (std::size_t i = 0; i < m_awards.size(); ++i) {
    ItemBox& box = *m_awards[i];
    // Boxes beyond the end of the list get no item. They are hidden, as is a box whose item has no
    // icon.
    const auto item =
        i < list.size() ? items::ItemBase::CreateItem(list[i].value, false) : nullptr;
    const std::string icon = item ? item->icon() : std::string();
    box.setIcon(icon);
    box.setVisible(!icon.empty());
    if (icon.empty() && m_tip != nullptr) m_tip->removeTarget(box.content());
  }
}

void Dragon::updateItemList(const std::vector<items::ItemPtr>& list) {
  // The window keeps its own copy of the list, apart from the caller's.
  m_shownDrops = list;
  m_grid->setDataProvide({m_shownDrops.begin(), m_shownDrops.end()});
  refreshGridTips();
}

void Dragon::refreshGridTips() {
  if (m_tip == nullptr) return;
  for (const auto& box : m_gridBoxes) {
    // A box left empty on this page would otherwise still show the tip of the item it held before.
    if (!box->item()) m_tip->removeTarget(box->content());
  }
}

// Writes the hit points and sets the mask's width to match. With shown false the bar reads "0/0"
// and the mask shrinks to 1.
void Dragon::fillBar(const platform::MovieClipPtr& panel, int hp, int hpMax, bool shown) {
  const auto bar = ui::requirePart<platform::Sprite>(*panel, "m_ProgressBar");
  const auto mask = ui::requirePart(*bar, "Mask");
  const auto value = ui::requirePart<platform::TextField>(*bar, "PB_ValueText");
  const double full = bar->width();
  if (!shown) {
    value->setText("0/0");
    mask->setWidth(1);
    return;
  }
  value->setText(std::to_string(hp) + "/" + std::to_string(hpMax));
  // Cut to whole units: 30 of 120 on a bar 200 wide gives 200 * 30 / 120 = 50. A maximum of 0
  // gives 0 instead of dividing by it, and the clamp below holds hit points above the maximum to
  // the full width.
  const double filled = hpMax > 0 ? static_cast<double>(static_cast<std::int64_t>(full * hp / hpMax)) : 0;
  mask->setWidth(std::clamp(filled, 0.0, full));
}

void Dragon::updateHeadInfo(const DragonCaveInfoPtr& cave) {
  if (!cave) return;
  // The current dragon's panel stands above the other one: the two swap places.
  const auto keepAbove = [](const platform::MovieClipPtr& upper,
                            const platform::MovieClipPtr& lower) {
    // y grows downwards, so a smaller y is already above. Repeated calls therefore do not swap the
    // panels back.
    if (upper->y() <= lower->y()) return;
    const platform::Point at{upper->x(), upper->y()};
    upper->setX(lower->x());
    upper->setY(lower->y());
    lower->setX(at.x);
    lower->setY(at.y);
  };
  switch (cave->state) {
    // The little dragon is fought now, so the other panel is greyed and names the next one.
    case DragonData::DRAGON_COMBAT_LITTLE_DRAGON:
      markGrey(*m_info, false);
      markGrey(*m_nextInfo, true);
      setText(m_info, "m_NameText", cave->getDragonName(0));
      setText(m_nextInfo, "m_NameText", cave->getDragonName(cave->stateNext()));
      fillBar(m_info, cave->hp, cave->hpMax(), true);
      keepAbove(m_info, m_nextInfo);
      break;
    // The roles turn round: the first panel goes grey with an emptied bar and moves below.
    case DragonData::DRAGON_COMBAT_BIG_DRAGON:
      markGrey(*m_info, true);
      markGrey(*m_nextInfo, false);
      setText(m_info, "m_NameText", cave->getDragonName(cave->stateNext()));
      setText(m_nextInfo, "m_NameText", cave->getDragonName(1));
      fillBar(m_info, 0, 0, false);
      keepAbove(m_nextInfo, m_info);
      break;
    case DragonData::DRAGON_COMBAT_KING_DRAGON:
      setText(m_kingInfo, "m_NameText", cave->getDragonName(2));
      fillBar(m_kingInfo, cave->hp, cave->hpMax(), true);
      break;
    default:
      break;
  }
}

// The flag stays set until the clip reaches the label whose script init() installed.
void Dragon::playMaxKill() {
  m_maxKillPlaying = true;
  ClipLabel::playFromStart(*clipOf(*m_info, "m_CritMC"));
}

void Dragon::playAttack(int slot) {
  // A slot with no figure is ignored. Slots are the same indices that the attack callback hands
  // out.
  if (slot < 0 || slot >= static_cast<int>(m_figures.size())) return;
  m_figures[static_cast<std::size_t>(slot)]->attack();
}

void Dragon::playRoleJumpIn() {
  for (const auto& figure : m_figures) figure->jumpIn();
}

void Dragon::renderIngot(std::int64_t ingots) { m_ingot->setText(std::to_string(ingots)); }

void Dragon::renderCoins(std::int64_t coins) { m_coins->setText(std::to_string(coins)); }

void Dragon::onCloseHandler(platform::Event& event) {
  // The base handler runs first; the owner's callback comes last because it may clear this window.
  TitleWindow::onCloseHandler(event);
  if (const Callback close = m_onClose) close();
}

// Takes the window apart. The order matters: listeners go before the boxes they point to, and
// m_tip is dropped last because the steps before it still use it to remove their targets. Lists
// are emptied and pointers reset, so the destructor can call this again after an earlier clear().
void Dragon::clear() {
  if (!_spriteInstance) return;
  baseClear();
  m_listeners.clear();
  m_figureListeners.clear();
  if (m_tip != nullptr) {
    for (const CaveButton& button : m_caves) m_tip->removeTarget(button.clip);
  }
  while (!m_figures.empty()) removeFigure(m_figures.size() - 1);
  for (const auto& box : m_gridBoxes) {
    if (m_tip != nullptr) m_tip->removeTarget(box->content());
    box->clear();
  }
  m_gridBoxes.clear();
  if (m_grid) {
    m_grid->clear();
    if (m_grid->parent()) m_grid->parent()->removeChild(m_grid);
    m_grid.reset();
  }
  for (auto& box : m_awards) {
    // Award slots are empty if init() has not run or they were already cleared.
    if (!box) continue;
    if (m_tip != nullptr) m_tip->removeTarget(box->content());
    box->clear();
    box.reset();
  }
  if (m_dragonMc) {
    m_dragonLayer->removeChild(m_dragonMc->content());
    m_dragonMc->clear();
    m_dragonMc.reset();
  }
  m_caves.clear();
  m_tip = nullptr;
}

}  // namespace loot
