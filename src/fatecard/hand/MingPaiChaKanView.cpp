/*
 * Draws the window's two sets of grids from the item store and the hand registry, and turns
 * gestures on them into requests to the server. show() loads the assets and runs build(), which
 * wires the layout, grids and listeners once and then calls open() each time. Replies and pushes
 * come back through three listeners and two level hooks, mostly to callBackUpdate(), which redraws
 * bag, hand and bonuses. m_shownBag and m_shownHand remember what each cell displays, so an
 * unchanged cell is skipped. close() only takes the window off the stage, while clear() undoes
 * what build() registered.
 */
#include "fatecard/hand/MingPaiChaKanView.h"

#include <algorithm>

#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PlayerController.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/room/MingPaiRoomView.h"
#include "fatecard/Mod_SwapCard.h"
#include "fatecard/dialogs/SelectDialogView.h"
#include "fatecard/hand/MingHunBox.h"
#include "fatecard/hand/MingHunEnum.h"
#include "fatecard/hand/MingHunUpLevelView.h"
#include "fatecard/hand/MingPaiChaKanViewLang.h"
#include "fatecard/hand/MingPaiController.h"
#include "fatecard/hand/MingPaiData.h"
#include "fatecard/hand/MingPaiSelectView.h"
#include "fatecard/room/MingPaiRoomViewLang.h"
#include "formation/DeployController.h"
#include "formation/DeployData.h"
#include "hud/guide/GuideView.h"
#include "items/BoxGrid.h"
#include "items/ItemData.h"
#include "items/ItemMingHun.h"
#include "items/ItemType.h"
#include "items/PackViewLang.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/Tip.h"

namespace fatecard {

namespace {

using character::Mod_Player;
using items::BoxGrid;
using items::ItemData;

// Lowest player level at which open() makes the star button visible.
constexpr int kStarLevel = 40;
// First argument of the OperatorItem request: this one names a single soul, kInjectAll sends no
// particular soul.
constexpr int kInjectOne = 1;
constexpr int kInjectAll = 3;

std::string html(const std::string& text, const std::string& colour) {
  return "<font color=\"#" + colour + "\">" + text + "</font>";
}

// The soul's colour as six hex digits.
std::string colourOf(const items::ItemPtr& soul) { return soul ? soul->color() : ""; }

}  // namespace

bool& MingPaiChaKanView::open_by_npc() {
  static bool flag = true;
  return flag;
}

MingPaiChaKanView::MingPaiChaKanView() = default;
MingPaiChaKanView::~MingPaiChaKanView() = default;

void MingPaiChaKanView::show() {
  if (inStage()) return;
  loadAssets(
      MingPaiChaKan::ASSET, [this] { build(); }, MingPaiChaKanViewLang::LoadAssets());
}

void MingPaiChaKanView::build() {
  // Wiring runs only while there is no layout; a later opening reuses the grids and listeners and
  // goes straight to open(). Repeating it would append a second set of grids and patch the
  // listeners twice.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<MingPaiChaKan>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->onClose([this] { close(); });
    m_layout->onGotoFlip([this] { gotoFlip(); });
    m_layout->onSelectRole([this](int position) { selectRole(position); });
    m_layout->onStar([this] { onStar(); });
    m_layout->onAutoInjection([this] { injectAll(); });
    m_layout->onInstall([this] { setAll(); });
    m_layout->onJection([this] { injectChosen(); });
    m_layout->onSort([this] { sort(); });
    m_layout->onAutoUnInstall([this] { takeAllOff(); });
    m_layout->MingHunLevelUp([this](int container, int cell) { levelUp(container, cell); });
    m_layout->tip(&shell::Tip::getInstance());
    const auto makeGrids = [this](const std::vector<std::shared_ptr<MingHunBox>>& boxes, int type,
                                  std::vector<std::unique_ptr<BoxGrid>>& grids) {
      for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        auto grid = std::make_unique<BoxGrid>(i, type, boxes[static_cast<std::size_t>(i)]);
        // Both sets of grids list both types, so a soul can be dragged within the bag or the hand
        // as well as between them.
        grid->can = {BoxGrid::TypeMingHunPack, BoxGrid::TypeMingPai};
        grid->onClick = [this](BoxGrid& tapped) { onTap(tapped); };
        grid->onDoubleClick = [this](BoxGrid& tapped) { onDoubleTap(tapped); };
        grid->onDrag = [this](BoxGrid& source, BoxGrid* target) { onDrop(source, target); };
        grids.push_back(std::move(grid));
      }
    };
    makeGrids(m_layout->_minghunList(), BoxGrid::TypeMingHunPack, _boxList);
    makeGrids(m_layout->_cardItemList(), BoxGrid::TypeMingPai, _cardList);
    // The listeners are members because clear() must hand the same objects to cancelPatch.
    m_redraw = core::DataListener([this] { callBackUpdate(); });
    m_discard = core::DataListener([this] { onDiscard(); });
    m_sorted = core::DataListener([this] { updatePackData(); });
    // clear() cancels this same list of records; an entry added here has to be added there too.
    for (const core::ActionRecord* record :
         {&Mod_Player::NewItem, &Mod_Player::ItemPostionChange, &Mod_Player::UseItem,
          &Mod_Player::MoveItem, &Mod_Player::Get_Player_Detail, &Mod_MingPai::newMingPai,
          &Mod_MingPai::updateMingHunAttr, &Mod_MingPai::updateMingHunPos,
          &Mod_MingPai::updateMingHunSwap, &Mod_SwapCard::UpdateRoomItem}) {
      _data->patch(*record, m_redraw);
    }
    _data->patch(Mod_Player::DiscardItem, m_discard);
    // Bag souls and hand souls report a new level through separate hooks, so one handler is set on
    // both.
    const auto levelChanged = [this](const items::ItemPtr& soul) { onLevelChange(soul); };
    ItemData::onMingHunUpGrade(levelChanged);
    MingPaiData::onMingHunUpGrade(levelChanged);
  }
  open();
}

// Draws the bag but not the hand: hand cells are drawn by updateHand(), which runs from
// selectRole() and callBackUpdate().
void MingPaiChaKanView::open() {
  // The level reached since the last opening counts.
  m_layout->visibleStar(_ctrl->playerCtrl()->level() >= kStarLevel);
  // With the notes emptied no cell counts as unchanged, so the next update draws every cell again.
  m_shownBag.clear();
  m_shownHand.clear();
  buildRoleList();
  updatePackData();
  m_layout->updateRoleList(_roleList);
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
}

void MingPaiChaKanView::buildRoleList() {
  _roleList.clear();
  const auto deploy = _ctrl->deployCtrl();
  if (!deploy->ownData) return;
  const auto& list = deploy->ownData->getCurrentPlayerList();
  // One place for the first entry plus one for each pet counted, never more than the list holds: 6
  // entries and 2 pets give min(6, 3) = 3. A negative pet number counts as 0.
  const std::size_t count = std::min<std::size_t>(
      list.size(), 1 + static_cast<std::size_t>(std::max(
                           0, character::PetData::getPetNum(character::PetData::PET_VECTOR_LIST))));
  for (std::size_t i = 0; i < count; ++i) {
    const auto& entry = list[i];
    _roleList.push_back({entry.id, entry.name, entry.icon, entry.take, entry.iconBig, 0});
  }
  // The first entry keeps its place and only those behind it are sorted, taken ones first, each
  // group in its old order: A, B(no), C(yes), D(yes) becomes A, C, D, B. The size check also keeps
  // begin() + 1 valid.
  if (_roleList.size() > 1) {
    std::stable_partition(_roleList.begin() + 1, _roleList.end(),
                          [](const MingPaiChaKan::Role& role) { return role.TAKE; });
  }
  // Numbered after the reordering, so that index equals the position by which md() looks a role
  // up.
  for (std::size_t i = 0; i < _roleList.size(); ++i) _roleList[i].index = static_cast<int>(i);
}

// Also null when the role has no registered hand, so each caller tests the result before using it.
std::shared_ptr<MingPaiData> MingPaiChaKanView::md() const {
  if (_currentroleIndex < 0 || _currentroleIndex >= static_cast<int>(_roleList.size())) {
    return nullptr;
  }
  return MingPaiData::GetMingPaiByOwnerGUID(
      _roleList[static_cast<std::size_t>(_currentroleIndex)].id);
}

void MingPaiChaKanView::selectRole(int position) {
  // Done before the index changes, while the grids still hold the souls of the hand being left.
  for (const auto& grid : _cardList) {
    if (const auto soul = std::dynamic_pointer_cast<items::ItemMingHun>(grid->item())) {
      soul->clearMaJiang();
    }
  }
  _currentroleIndex = position;
  m_shownHand.clear();
  updateHand();
  // An open picker must follow the new owner; a closed one is filled by onStar() when it opens.
  const auto picker = _view->mingpaiSelect();
  if (const auto hand = md(); hand && picker->inStage()) {
    picker->updatePaiList(hand->getCurrRoleAllMingPai());
  }
}

// The star button works as a switch: it closes an open picker, otherwise it fills the picker from
// the current hand and then shows it. Without a hand nothing opens.
void MingPaiChaKanView::onStar() {
  const auto picker = _view->mingpaiSelect();
  if (picker->inStage()) {
    picker->close();
    return;
  }
  const auto hand = md();
  if (!hand) return;
  picker->updateCurrMingHun(hand->_boxArry());
  picker->updatePaiList(hand->getCurrRoleAllMingPai());
  picker->show();
}

bool MingPaiChaKanView::unchanged(std::vector<Shown>& shown, int index, const Shown& now) {
  const auto at = static_cast<std::size_t>(index);
  // New entries start at level -1, which levelOf() does not give for an empty cell. With the
  // default 0 an empty, unlocked bag cell would equal a fresh entry and its first drawing would be
  // skipped.
  if (shown.size() <= at) shown.resize(at + 1, Shown{nullptr, -1});
  if (shown[at] == now) return true;
  shown[at] = now;
  return false;
}

namespace {

// An empty cell or an item of another class gives 0, since the cast of a null pointer is null as
// well.
int levelOf(const items::ItemPtr& soul) {
  const auto* mingHun = dynamic_cast<const items::ItemMingHun*>(soul.get());
  return mingHun ? mingHun->level() : 0;
}

bool canLevel(const items::ItemPtr& soul) {
  return soul && MingPaiController::getMingHunUpLevelCost(*soul).canUpLevel;
}

}  // namespace

// The button sits inside the tile: box icon, its first child, then the child named "_levelUp". A
// missing link ends the search quietly. Call it after setItem(), because a redraw brings a new
// tile with its own button.
void MingPaiChaKanView::showLevelUpButton(const BoxGrid& grid, bool shown) {
  if (!grid.item()) return;
  const auto holder = grid.box()->icon();
  if (!holder || holder->numChildren() == 0) return;
  const auto tile = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildAt(0));
  if (!tile) return;
  if (const auto button = tile->getChildByName("_levelUp")) {
    button->setVisible(shown);
  }
}

void MingPaiChaKanView::updatePackData() {
  if (!m_layout) return;
  const int size = ItemData::sizeOf(BAG);
  for (const auto& grid : _boxList) {
    // Cells from the bag's size upwards are locked: with size 20, cells 0 to 19 are open and cell
    // 20 is the first locked one.
    const bool open = grid->index < size;
    const items::ItemPtr soul = open ? ItemData::getItem(BAG, grid->index) : nullptr;
    const bool button = canLevel(soul);
    // Level and button are compared beside the pointer because a soul can gain a level, or its
    // cost become payable, while the object stays the same.
    if (unchanged(m_shownBag, grid->index, {soul.get(), levelOf(soul), button, !open})) continue;
    // Only a locked cell carries the tip about opening it; an open one has its default tip
    // removed.
    grid->defaultTips = open ? std::nullopt
                             : std::optional<std::string>(items::PackViewLang::OpendMingHunTip());
    grid->setLock(!open);
    grid->setItem(soul);
    showLevelUpButton(*grid, button);
  }
  _view->guide()->showDelayTip(*this);
}

void MingPaiChaKanView::updateHand() {
  const auto hand = md();
  if (!hand) return;
  const auto& cells = hand->_boxArry();
  for (const auto& grid : _cardList) {
    const int i = grid->index;
    // Set before the unchanged test, since onDrop() and setOne() read this owner for an empty cell
    // even when the cell was not redrawn.
    grid->setOwnerGUID(hand->owner());
    const items::ItemPtr soul = hand->GetMingHun(i);
    const bool button = canLevel(soul);
    // Hand and card are part of the comparison because an empty cell's tip and picture depend on
    // them: two empty cells of different cards must not pass as equal.
    if (unchanged(m_shownHand, i,
                  {soul.get(), levelOf(soul), button, false, hand.get(), hand->cardId()})) {
      continue;
    }
    // The card decides which soul a cell takes, and the tip names that soul whether or not the
    // cell is filled.
    const int expected = cells[static_cast<std::size_t>(i)].ID;
    grid->defaultTips = core::Lang::sprintf(MingPaiChaKanViewLang::CartTip(),
                                            items::ItemType::getName(expected));
    grid->setItem(soul);
    if (soul) {
      showLevelUpButton(*grid, button);
    } else {
      // An empty cell shows the hand's own picture for that position instead of a soul tile.
      grid->box()->setIcon(hand->getBoxSprite(i));
    }
  }
  updateBonus(*hand);
  if (const auto picker = _view->mingpaiSelect(); picker->inStage()) {
    picker->updateCurrMingHun(hand->_boxArry());
  }
  _view->guide()->showDelayTip(*this);
}

// Fills the five group bonuses and then the bonus of the whole hand. For each it builds a hover
// text with one block per entry of MingHunLevelColorName and colours only the block that applies
// now.
void MingPaiChaKanView::updateBonus(MingPaiData& hand) {
  for (int g = 0; g < GROUPS; ++g) {
    const bool filled = hand.getBoxGroupAttrActive(g);
    // The lowest soul sets a group's quality, and it is asked for only when the group is filled.
    // Otherwise quality stays 0, which no block matches because t starts at 1.
    const items::ItemPtr lowest = filled ? hand.getBoxGroupAttrMinLevel(g) : nullptr;
    const std::string colour = colourOf(lowest);
    const int quality = lowest ? lowest->QualityType() : 0;
    std::string hover;
    for (int t = 1; t <= static_cast<int>(MingPaiData::MingHunLevelColorName.size()); ++t) {
      // The first element of the list is left out of the hover; the second and third are added
      // when present.
      const auto lines = core::CustomObject::splitList(hand.getBoxGroupAttrDesc(g, t));
      std::string block = std::string(MingPaiData::MingHunLevelColorName[t - 1]) +
                          MingPaiChaKanViewLang::GroupBonus + "<br>";
      if (lines.size() > 1) block += lines[1];
      if (lines.size() > 2) block += "<br>" + lines[2];
      // With lowest quality 3 the third block takes the soul's colour and the others stay grey; an
      // unfilled group is grey throughout.
      hover += html(block, lowest && t == quality ? colour : GREY) + "<br>";
    }
    // The layout gets the state as the word true or false, joined to the description by a comma.
    m_layout->updateMingPai(std::string(filled ? "true" : "false") + "," +
                                hand.getBoxGroupAttrDesc(g),
                            g, colour, hover);
  }
  m_layout->EnableStar(hand.getCanStarUpEnable(_ctrl->playerCtrl()->level()));
  const bool complete = hand.getActive();
  const items::ItemPtr lowest = complete ? hand.getMingPaiMinLevelMingHun() : nullptr;
  // Falls back to 1 here, not 0, because the number also selects the description passed to
  // ActiveAll for an incomplete hand. The complete test below keeps that first block grey.
  const int quality = lowest ? lowest->QualityType() : 1;
  const std::string colour = colourOf(lowest);
  std::string hover;
  for (int t = 1; t <= static_cast<int>(MingPaiData::MingHunLevelColorName.size()); ++t) {
    std::string block = std::string(MingPaiData::MingHunLevelColorName[t - 1]) +
                        MingPaiChaKanViewLang::HandBonus + "<br>";
    for (const std::string& line : hand.getSelfActiveAttrDesc(t)) block += line + "<br>";
    hover += html(block, complete && t == quality ? colour : GREY);
  }
  m_layout->ActiveAll(complete, hand.getSelfActiveAttrDesc(quality), hover, colour);
}

// Pushes can arrive while the window is closed, as the listeners outlive close(); they are dropped
// here, and open() draws the bag afresh.
void MingPaiChaKanView::callBackUpdate() {
  if (!m_layout || !inStage()) return;
  updatePackData();
  updateHand();
  _view->getView<MingHunUpLevelView>()->update();
}

void MingPaiChaKanView::onDiscard() {
  // Redraw first, so that the grids hold what is left after the discard when the chosen slots are
  // looked up below.
  callBackUpdate();
  const auto dialog = _view->selectdialog();
  if (!dialog->inStage()) {
    _preParInjectItem.clear();
    return;
  }
  // A copy is walked because offerToDialog() changes the member list during the loop.
  const std::vector<int> chosen = _preParInjectItem;
  dialog->clear();
  _preParInjectItem.clear();
  // Choices that survived are offered again: with slots 2 and 5 chosen and the soul in 5 gone,
  // only 2 returns to the dialog.
  for (const int slot : chosen) {
    if (slot < 0 || slot >= static_cast<int>(_boxList.size())) continue;
    BoxGrid& grid = *_boxList[static_cast<std::size_t>(slot)];
    if (grid.item()) offerToDialog(grid);
  }
}

void MingPaiChaKanView::onLevelChange(const items::ItemPtr& soul) {
  // Compares object identity, so another soul of the same kind and level does not count.
  const auto shows = [&soul](const std::vector<std::unique_ptr<BoxGrid>>& grids) {
    return std::any_of(grids.begin(), grids.end(),
                       [&soul](const auto& grid) { return soul && grid->item() == soul; });
  };
  // The level window closes only if the soul is in one of the grids; a soul of a hand not on
  // display leaves it open.
  if (shows(_cardList) || shows(_boxList)) _view->getView<MingHunUpLevelView>()->close();
  callBackUpdate();
}

// The container tells whether cell is a bag slot or a hand cell; other values than BAG are read as
// the shown hand. An empty place or a missing hand opens nothing.
void MingPaiChaKanView::levelUp(int container, int cell) {
  const auto hand = md();
  const items::ItemPtr soul = container == BAG ? ItemData::getItem(BAG, cell)
                              : hand           ? hand->GetMingHun(cell)
                                               : nullptr;
  if (!soul) return;
  const auto window = _view->getView<MingHunUpLevelView>();
  window->selectItemMingHun(soul);
  window->show();
}

// --- Taps, double taps and drops

void MingPaiChaKanView::onTap(BoxGrid& grid) {
  // A locked cell holds no soul, so it must be handled before the empty test below or its tap
  // would be lost.
  if (grid.isMingHunPackType() && grid.lock()) {
    askToOpen(grid.index);
    return;
  }
  if (!grid.item()) return;
  // While the dialog is open a bag tap offers the soul to it, and the item tip still opens
  // afterwards.
  if (grid.isMingHunPackType() && _view->selectdialog()->inStage()) offerToDialog(grid);
  grid.updateItemTip();
  if (grid.itemTip()) shell::Tip::getInstance().clickToOpen(platform::DisplayObjectPtr(grid.itemTip()));
}

void MingPaiChaKanView::offerToDialog(BoxGrid& grid) {
  const items::ItemPtr soul = grid.item();
  // Removed first and added again only on acceptance, so a slot stands in the list at most once
  // and a refused one not at all.
  std::erase(_preParInjectItem, grid.index);
  if (_view->selectdialog()->pushDataItem(soul->name(), "", soul)) {
    grid.addFilters();
    _preParInjectItem.push_back(grid.index);
  } else {
    grid.removeFilters();
  }
}

void MingPaiChaKanView::restoreChosen(const items::ItemBase& soul) {
  for (const auto& grid : _boxList) {
    // The dialog hands back the soul, not its slot, so the slot is found by comparing addresses.
    if (grid->item().get() != &soul) continue;
    grid->removeFilters();
    std::erase(_preParInjectItem, grid->index);
  }
}

// Double taps move a soul to the other side: from the bag to the first fitting cell, from the hand
// to the first free slot. The empty test matters because takeOffOne() dereferences the item.
void MingPaiChaKanView::onDoubleTap(BoxGrid& grid) {
  if (!grid.item()) return;
  if (grid.isMingHunPackType()) {
    setOne(grid, {});
  } else {
    takeOffOne(grid);
  }
}

void MingPaiChaKanView::onDrop(BoxGrid& source, BoxGrid* target) {
  // Drops outside a grid, from an empty cell, or while souls are being chosen are ignored; a move
  // then would upset the noted slots.
  if (target == nullptr || !source.item() || _view->selectdialog()->inStage()) return;
  const items::ItemBase& soul = *source.item();
  // The request names the owner of the soul standing in the target. For an empty target this is
  // GUID_INVALID in the bag and the grid's owner in the hand.
  const std::string standing = target->item() ? target->item()->ownerGuid() : std::string();
  if (target->isMingHunPackType()) {
    move(soul, BAG, target->index, standing.empty() ? ItemData::GUID_INVALID : standing);
    return;
  }
  const auto hand = md();
  // Only a hand cell is checked for the kind of soul; a bag slot takes whichever soul is dropped.
  if (!hand || !hand->checkMingHunCanUse(target->index, soul)) return;
  move(soul, HAND, target->index, standing.empty() ? target->ownerGUID() : standing);
}

// The source is taken from the soul's own container, position and owner, so these must be current.
// No grid or hand changes here; that waits for the answer.
void MingPaiChaKanView::move(const items::ItemBase& soul, int targetContainer, int targetSlot,
                             const std::string& targetOwner) {
  _data->call(Mod_Player::MoveItem, m_redraw,
              {soul.vectorType(), soul.vectorPos(), soul.guid(), targetContainer, targetSlot,
               soul.ownerGuid(), targetOwner},
              false);
}

void MingPaiChaKanView::askToOpen(int cell) {
  const int size = ItemData::sizeOf(BAG);
  if (cell < size) return;
  const int price = ItemData::getOpenBoxCost(BAG, cell);
  if (!_view->ingotEnough(price)) return;
  // The count covers all locked cells up to the tapped one: with size 20, a tap on cell 22 asks
  // for 22 - 20 + 1 = 3 cells.
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(items::PackViewLang::AskOpenBox(), price, cell - size + 1),
      items::PackViewLang::Yes(), items::PackViewLang::No(),
      [this, cell, price](unsigned button) {
        if (button != shell::AlertButtonType::Yes) return;
        // Ingots may have been spent while the question was open, so the balance is compared again
        // with the price that was quoted.
        if (_ctrl->playerCtrl()->ingot() < price) {
          _view->showTip(items::PackViewLang::IngotLack());
          return;
        }
        _data->call(Mod_Player::OpenBox, {}, {BAG, cell});
      });
}

int MingPaiChaKanView::setOne(const BoxGrid& grid, const std::vector<int>& claimed) {
  const auto hand = md();
  if (!hand || !grid.item()) return -1;
  const items::ItemBase& soul = *grid.item();
  for (int i = 0; i < MingPaiData::MAX_MINGHUN_COUNT; ++i) {
    // The hand stays as it is until the server answers, so cells given out earlier in the same run
    // still look empty. The claimed list stops two souls from being sent to one cell.
    if (hand->GetMingHun(i) || std::find(claimed.begin(), claimed.end(), i) != claimed.end()) {
      continue;
    }
    if (!hand->checkMingHunCanUse(i, soul)) continue;
    move(soul, HAND, i, _cardList[static_cast<std::size_t>(i)]->ownerGUID());
    return i;
  }
  return -1;
}

// Expects a grid with a soul. The first unlocked empty slot is used, and if none is left only a
// tip appears.
void MingPaiChaKanView::takeOffOne(const BoxGrid& grid) {
  for (const auto& cell : _boxList) {
    if (cell->lock() || cell->item()) continue;
    move(*grid.item(), BAG, cell->index, ItemData::GUID_INVALID);
    return;
  }
  _view->showTip(MingPaiChaKanViewLang::SoulBagFull);
}

bool MingPaiChaKanView::bagHasSoul() const {
  // The bag is taken as empty when its available count equals its size, for example 20 of 20.
  return ItemData::getAvailableCount(BAG) != ItemData::sizeOf(BAG);
}

void MingPaiChaKanView::setAll() {
  if (!bagHasSoul()) {
    _view->showTip(MingPaiRoomViewLang::NoMingHun(), MingPaiRoomViewLang::AutoBack());
    return;
  }
  std::vector<int> claimed;
  for (const auto& grid : _boxList) {
    // Locked cells form the tail of the bag, so the first one ends the search.
    if (grid->lock()) break;
    if (!grid->item()) continue;
    const int cell = setOne(*grid, claimed);
    if (cell >= 0) claimed.push_back(cell);
  }
  // Reached with souls in the bag of which none fits a free cell, or with no hand to fill;
  // setOne() then returned -1 each time.
  if (claimed.empty()) {
    _view->showTip(MingPaiRoomViewLang::AutoInstallNoMingHun(), MingPaiRoomViewLang::AutoBack());
  }
}

void MingPaiChaKanView::takeAllOff() {
  // Free slots are gathered before sending, since the grids do not change between the requests.
  // Each soul then gets its own slot.
  std::vector<int> free;
  for (const auto& grid : _boxList) {
    if (!grid->lock() && !grid->item()) free.push_back(grid->index);
  }
  std::size_t next = 0;
  for (const auto& grid : _cardList) {
    if (!grid->item()) continue;
    // Moves sent so far stand: with 3 free slots and 5 souls, three requests go out and then the
    // tip appears.
    if (next == free.size()) {
      _view->showTip(MingPaiChaKanViewLang::BagFull);
      return;
    }
    move(*grid->item(), BAG, free[next++], ItemData::GUID_INVALID);
  }
}

void MingPaiChaKanView::injectChosen() {
  const auto dialog = _view->selectdialog();
  dialog->SetCallBack([this](const std::vector<SelectDialogView::Object>& list) {
    for (const auto& entry : list) {
      // The entries are the soul pointers that offerToDialog() pushed, which is what makes this
      // cast valid.
      const auto* soul = static_cast<const items::ItemBase*>(entry.get());
      _data->call(Mod_SwapCard::OperatorItem, {},
                  {kInjectOne, soul->tableId(), soul->vectorPos(), 1}, false);
    }
  });
  // A soul taken out of the dialog loses its mark in the bag and its place among the chosen slots.
  dialog->SetRemoveCallBack([this](const SelectDialogView::Object& entry) {
    restoreChosen(*static_cast<const items::ItemBase*>(entry.get()));
  });
  dialog->SetTitle(MingPaiChaKanViewLang::SelectDlgTitle());
  dialog->show();
}

void MingPaiChaKanView::injectAll() {
  if (!bagHasSoul()) {
    _view->showTip(MingPaiRoomViewLang::NoMingHun(), MingPaiRoomViewLang::AutoBack());
    return;
  }
  _view->alert()->confirmYesOrNo(MingPaiRoomViewLang::InjectionConfirm(),
                                 MingPaiRoomViewLang::Yes(), MingPaiRoomViewLang::No(),
                                 [this](unsigned button) {
                                   if (button != shell::AlertButtonType::Yes) return;
                                   // No soul is named in this form: table id and position are -1
                                   // and the amount is 0.
                                   _data->call(Mod_SwapCard::OperatorItem, {},
                                               {kInjectAll, -1, -1, 0});
                                 });
}

// Sorting touches only the bag, so its listener redraws the bag and leaves the hand alone.
void MingPaiChaKanView::sort() { _data->call(Mod_Player::RequestSortItem, m_sorted, {BAG}); }

void MingPaiChaKanView::gotoFlip() {
  close();
  _view->mingpairoom()->show();
}

void MingPaiChaKanView::close() {
  // The dialog works on this window's bag cells, so it goes first.
  if (_view->selectdialog()->inStage()) _view->selectdialog()->close();
  leaveWindowLayer();
}

void MingPaiChaKanView::clear() {
  if (!m_layout) return;
  for (const auto& grid : _boxList) grid->clear();
  for (const auto& grid : _cardList) grid->clear();
  // The hands stay registered after the window is gone; only the box icons cached for it are given
  // up.
  for (const auto& role : _roleList) {
    if (const auto hand = MingPaiData::GetMingPaiByOwnerGUID(role.id)) hand->clearBoxIconArry();
  }
  _boxList.clear();
  _cardList.clear();
  for (const core::ActionRecord* record :
       {&Mod_Player::NewItem, &Mod_Player::ItemPostionChange, &Mod_Player::UseItem,
        &Mod_Player::MoveItem, &Mod_Player::Get_Player_Detail, &Mod_MingPai::newMingPai,
        &Mod_MingPai::updateMingHunAttr, &Mod_MingPai::updateMingHunPos,
        &Mod_MingPai::updateMingHunSwap, &Mod_SwapCard::UpdateRoomItem}) {
    _data->cancelPatch(*record, m_redraw);
  }
  _data->cancelPatch(Mod_Player::DiscardItem, m_discard);
  // This listener was passed along by sort() rather than patched in build(), so it is cancelled on
  // its own.
  _data->cancelPatch(Mod_Player::RequestSortItem, m_sorted);
  // Both hooks captured this window and would otherwise call into it after its grids are gone.
  ItemData::onMingHunUpGrade(nullptr);
  MingPaiData::onMingHunUpGrade(nullptr);
  dropLayout(m_layout);
}

}  // namespace fatecard

namespace core {

std::shared_ptr<fatecard::MingPaiChaKanView> View::mingpaichakan() {
  return createObject<fatecard::MingPaiChaKanView>();
}

}  // namespace core
