/*
 * Runs the character panel between the client's models and the IRoleDetailInfo layout. The first
 * render() builds the layout, wires its callbacks and patches the data listeners; later ones reuse
 * all that and refresh the contents. Taps come in through the callbacks and end in a redraw, a
 * PetOperations call or a request to the server, and server pushes return through the listeners.
 * _petId ties these together: it holds the pet last shown or acted on, and both pet updates and
 * stone upgrades refer to it.
 */
#include "role/RoleDetailInfoView.h"

#include <algorithm>
#include <cstdlib>

#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "character/VIPType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "crafting/Equip.h"
#include "crafting/EquipController.h"
#include "crafting/EquipView.h"
#include "crafting/petstone/MosaicView.h"
#include "crafting/petstone/PetStoneView.h"
#include "formation/DeployController.h"
#include "hud/FunctionType.h"
#include "hud/guide/GuideView.h"
#include "items/BoxGrid.h"
#include "items/IBox.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/PackageView.h"
#include "items/SpecialItemEnum.h"
#include "platform/display/Sprite.h"
#include "role/EquipSlots.h"
#include "role/IRoleDetailInfo.h"
#include "role/PetGetLevel.h"
#include "role/RoleDetailInfo.h"
#include "role/RoleViewLang.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/ITip.h"
#include "shell/tip/TipView.h"
#include "ui/Image.h"

namespace role {

namespace {

using character::Mod_Player;
using character::PetData;

// The kinds written into a RoleTeamEntry; a tap hands them back to ClickTeamRole().
constexpr int kPlayer = 0;
constexpr int kPet = 1;
// What a pet's level gain is paid in, used both for the balance check and for the label in the
// question.
constexpr int kIngots = items::SpecialItemEnum::GIFT_PACK_OTHER_GIFT_GOLD;
constexpr const char* kPetLevelMax = "宠物等级已到最大";
constexpr const char* kVipTooLow = "VIP等级不足，无法继续提升该宠物等级";

// Reads a table cell as an integer. A missing column gives 0, and so does text that doesn't start
// with a number.
int numberOf(const PetGetLevel::Record& row, const char* name) {
  const auto found = row.find(name);
  return found == row.end() ? 0 : std::atoi(found->second.c_str());
}

bool yes(unsigned button) { return button == shell::AlertButtonType::Yes; }

}  // namespace

// Sums a price that rises by 100 per slot, 100 * (k - 5) for slot k, over the slots owned + 1 to
// index. With 6 owned, index 7 costs 100 * 1 * 4 * 0.5 = 200 and index 8 costs 100 * 2 * 5 * 0.5 =
// 500, that is 200 + 300. An index equal to owned costs 0; a smaller one is outside the formula's
// range.
int RoleDetailInfoView::openGridPrice(int index, int owned) {
  const int bought = index - owned;
  return static_cast<int>(100.0 * bought * (index + 1 + owned - 2 * (PET_INIT_SIZE - 1)) * 0.5);
}

// The layout is made from the loaded movie, so render() waits for the load when the resource isn't
// there yet.
void RoleDetailInfoView::show() {
  if (_view->hasResource(ASSET)) {
    render();
  } else {
    loadAssets(
        ASSET, [this] { render(); }, RoleViewLang::LOAD_INFO());
  }
}

// Leaves m_layout and the listeners in place, so the next show() doesn't build again.
void RoleDetailInfoView::close() { leaveWindowLayer(); }

// Serves both the first opening and a refresh of the open panel, since building and adding to the
// layer are each skipped once done.
void RoleDetailInfoView::render() {
  if (!m_layout) build();
  m_layout->setGrowPointDistributeVisible(
      hud::FunctionType::enabled(hud::FunctionType::GrowPointDistributeEnabled));
  // Has to come before updateEquips(), which returns early while the panel is off the stage.
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  updateEquips();
  updateOpenGrids();
  updateTeam();
  updatePetFlyInfo();
  // A choice put off by selectDefaultPet(true) is made here, after the layout exists and the team
  // has been filled in.
  if (m_defaultPetPending) selectDefaultPet(false);
  _view->guide()->showDelayTip(*this);
}

// Runs once per layout. The callbacks capture this and read members such as _petId when the tap
// arrives, not when they are set.
void RoleDetailInfoView::build() {
  const auto layout = core::Layout::getInstance().createLayoutObject<RoleDetailInfo>();
  m_layout = layout;
  // The same object under a second type: the base class works with _ui, this class with m_layout.
  _ui = std::shared_ptr<core::BaseSpritePane>(layout);
  m_layout->setTip(&_view->tipV()->tip());
  m_layout->setOnClose([this] { close(); });
  m_layout->setOnOpenGrid([this](int index) { openGrid(index); });
  m_layout->setOnClickTeamRole(
      [this](int type, const std::string& guid) { ClickTeamRole(type, guid); });
  m_layout->setOnRemove([this](const std::string& guid) { operations().removePet(guid); });
  m_layout->setOnShow([this](const std::string& guid) { addPetLink(guid); });
  m_layout->setOnDistribute(
      [this](const std::string& guid, IRoleDetailInfo::Callback done) { distribute(guid, done); });
  m_layout->setOnBatchDistribute(
      [this](const std::string& guid, std::int32_t points) { batchDistribute(guid, points); });
  m_layout->setOnClean([this](const std::string& guid, int option, const std::string& question) {
    clean(guid, option, question);
  });
  m_layout->setOnPetFly([this](const std::string& guid) { onPetFly(guid); });
  m_layout->setOnGotoMosaic([this] { _view->petStone()->show(); });
  m_layout->setOnUpLevelLingShi([this](int hole, int stoneTableId) {
    _view->mosaic()->onUpLevel(_petId, hole, stoneTableId);
  });
  // Must be set before buildGrids(), which hands this listener to the equipment grids.
  m_equipRefresh = core::DataListener([this] { updateEquips(); });
  buildGrids();
  _data->patch(Mod_Player::ItemPostionChange, m_equipRefresh);
  // One image serves the player and the pets; showRoleInfo() merely gives it another URL.
  m_figure = ui::Image::create();
  m_layout->bodyCanvas()->addChild(m_figure);
  m_onPetDelete = core::DataListener([this] { afterRelease(); });
  m_onPlayerDetail = core::DataListener([this] { updateGrowPoint(); });
  m_onPetUpdate = core::DataListener([this] { updateCurrentRole(); });
  m_onNewPet = core::DataListener([this] { updateOpenGrids(); });
  m_onFlyCount = core::DataListener([this] { updatePetFlyInfo(); });
  _data->patch(Mod_Player::PET_DELETE, m_onPetDelete);
  _data->patch(Mod_Player::Get_Player_Detail, m_onPlayerDetail);
  _data->patch(Mod_Player::Update_Pet_Data, m_onPetUpdate);
  _data->patch(Mod_Player::NewPet, m_onNewPet);
  _data->patch(Mod_Player::UPDTE_PET_FLY_NUM_INFO, m_onFlyCount);
  // The listeners fire on later changes, so the present value is drawn once by hand.
  updateGrowPoint();
  const bool stones = hud::FunctionType::isOpened(hud::FunctionType::LingShi);
  m_layout->enabeldHole(stones);
  m_layout->visibleBtnMosaic(stones);
}

void RoleDetailInfoView::buildGrids() {
  m_grids = EquipSlots::makeGrids(m_layout->boxList(), *_data, *_view, m_equipRefresh);
  for (const auto& grid : m_grids) {
    EquipSlots::openTipOnClick(*grid, _view->tipV()->tip());
    // Boxes without the upgrade interface yield null and get neither the tip nor the button
    // handler.
    if (const auto upgrade = upgradeOf(*grid)) {
      _view->tipV()->tip().addTarget(upgrade->btnUpdate(), RoleViewLang::EQUIP_LEVELUP());
      // The raw pointer stays valid because m_grids owns the grid on the heap, and moving the
      // vector doesn't move the grids.
      upgrade->setOnUpdateEquip([this, slot = grid.get()] { upgradeInForge(*slot); });
    }
  }
}

std::shared_ptr<items::IBoxUpdateUI> RoleDetailInfoView::upgradeOf(const items::BoxGrid& grid) {
  return std::dynamic_pointer_cast<items::IBoxUpdateUI>(grid.box());
}

// Refills the slots from the equipment container. Pushes that arrive while the panel is closed are
// dropped; render() catches up at the next opening.
void RoleDetailInfoView::updateEquips() {
  if (!m_layout || !inStage()) return;
  for (const auto& grid : m_grids) {
    const auto item = items::ItemData::getItem(EquipSlots::EQUIP_CONTAINER, grid->index);
    grid->setItem(item);
    if (const auto upgrade = upgradeOf(*grid)) {
      // The order of the tests matters: an empty slot has a null item and must stop before
      // canLevelUp() and formula().
      upgrade->setUpdateVisible(item && item->canLevelUp() &&
                                _ctrl->equip()->getCanUpLeveEqu(item->formula()));
    }
  }
}

void RoleDetailInfoView::upgradeInForge(const items::BoxGrid& grid) {
  if (!grid.item()) return;
  const auto forge = _view->equip();
  // Selection and tab are set before show(), so the forge already has them when it opens.
  forge->defaultSelectUpLevelEqu = grid.item()->guid();
  forge->currState = crafting::Equip::STATE_UPLEVEL;
  forge->show();
}

// Builds the strip with the player at index 0 and the deployed pets after it, keeping entries and
// pictures in step by index. Without the player's record nothing is drawn.
void RoleDetailInfoView::updateTeam() {
  const auto player = _ctrl->playerCtrl();
  const auto* record = player->roleInfo();
  if (record == nullptr) return;
  std::vector<RoleTeamEntry> entries;
  entries.push_back({kPlayer, player->playerId(), record->name, record->level, true});
  // Index 0 is reserved for the player's picture before pets are placed; otherwise the first pet's
  // picture would land there.
  if (m_pictures.empty()) {
    const auto info = player->playerInfo();
    m_pictures.push_back(
        ui::Image::create(EquipSlots::rolePicture(info ? info->sign : std::string())));
  }
  const auto deploy = _ctrl->deployCtrl();
  if (deploy->ownData) {
    const bool open = deploy->hasOpen();
    const auto list = deploy->ownData->getCurrentPlayerList();
    // Starts at 1 because the player, already entered above, takes the first place in the deploy
    // list.
    for (std::size_t i = 1; i < list.size(); ++i) {
      const auto pet = PetData::GetPetByGUID(list[i].id);
      if (!pet) continue;
      // The entry's index, not i: a pet that can't be found is skipped, so if list item 2 is
      // missing, item 3 goes to position 2.
      const std::size_t position = entries.size();
      entries.push_back({kPet, pet->guid, pet->info.name, pet->info.level, open && list[i].take});
      const std::string url = EquipSlots::rolePicture(pet->avatarInfo.sign);
      // Existing images are pointed at a new URL instead of being replaced. m_pictures doesn't
      // shrink, so after a pet leaves it can be longer than entries.
      if (position < m_pictures.size()) {
        m_pictures[position]->initUrl(url);
      } else {
        m_pictures.push_back(ui::Image::create(url));
      }
    }
  }
  m_layout->updateTeams({m_pictures.begin(), m_pictures.end()}, entries);
}

// An index of -1, the default, shows the player and ignores guid; another value shows the pet with
// that guid. The player branch leaves _petId as it was.
void RoleDetailInfoView::showRoleInfo(const std::string& guid, int index) {
  if (index == -1) {
    m_layout->updateRoleInfo(_ctrl->playerCtrl()->roleInfo(), true);
    const auto info = _ctrl->playerCtrl()->playerInfo();
    m_figure->initUrl(EquipSlots::rolePicture(info ? info->sign : std::string()));
    return;
  }
  // Stored before the lookup, so _petId changes even when the pet isn't found and the page stays
  // as it is.
  _petId = guid;
  const auto pet = PetData::GetPetByGUID(guid);
  if (!pet) return;
  m_layout->updateRoleInfo(&pet->info, false);
  m_figure->initUrl(EquipSlots::rolePicture(pet->avatarInfo.sign));
  m_layout->renderCurrPetLingShi(pet->guid);
}

void RoleDetailInfoView::ClickTeamRole(int type, const std::string& guid) {
  if (type == kPlayer) showRoleInfo(guid);
  if (type == kPet) showRoleInfo(guid, 0);
}

// With true it just sets the flag that render() reads. With false it clears the flag first, so a
// call made before the layout or the team data exists is spent without a choice.
void RoleDetailInfoView::selectDefaultPet(bool delay) {
  if (delay) {
    m_defaultPetPending = true;
    return;
  }
  m_defaultPetPending = false;
  const auto deploy = _ctrl->deployCtrl();
  if (!m_layout || !deploy->ownData) return;
  auto list = deploy->ownData->getCurrentPlayerList();
  // The first item is the player, so fewer than two means there is no pet to choose.
  if (list.size() < 2) return;
  std::vector<formation::DeployData::TeamEntry> pets(list.begin() + 1, list.end());
  // Pets marked take come first, then the lower level; equal ones keep their list order. From
  // level 10 not taken, level 40 taken and level 30 taken, the level 30 pet is chosen.
  std::stable_sort(pets.begin(), pets.end(), [](const auto& a, const auto& b) {
    if (a.take != b.take) return a.take;
    return a.level < b.level;
  });
  showRoleInfo(pets.front().id, 0);
}

void RoleDetailInfoView::updateCurrentRole() {
  // Only the pet page on show follows its pet's updates.
  if (!m_layout || !inStage() || !m_layout->petPageShown()) return;
  const auto deploy = _ctrl->deployCtrl();
  if (!deploy->ownData) return;
  const auto list = deploy->ownData->getCurrentPlayerList();
  for (std::size_t i = 1; i < list.size(); ++i) {
    // A pet that has left the team list isn't redrawn.
    if (list[i].id == _petId) {
      showRoleInfo(_petId, 0);
      return;
    }
  }
}

// Built anew for each use from references to the view, the controller and the data; no operation's
// state is kept between calls.
PetOperations RoleDetailInfoView::operations() const { return {*_view, *_ctrl, *_data}; }

void RoleDetailInfoView::updateGrowPoint() {
  if (m_layout) m_layout->updatGrowPoint(static_cast<std::int32_t>(operations().growPool()));
}

void RoleDetailInfoView::distribute(const std::string& guid, const std::function<void()>& done) {
  // With an empty pool _petId keeps its value, but the call is still passed on and PetOperations
  // deals with that case.
  if (operations().growPool() > 0) _petId = guid;
  operations().distribute(guid, done);
}

void RoleDetailInfoView::batchDistribute(const std::string& guid, int points) {
  if (operations().growPool() > 0) _petId = guid;
  operations().batchDistribute(guid, points);
}

void RoleDetailInfoView::clean(const std::string& guid, int option, const std::string& question) {
  _petId = guid;
  operations().clean(guid, option, question);
}

void RoleDetailInfoView::addPetLink(const std::string& guid) {
  if (!showMsg) return;
  // An empty result means there is no link to send.
  if (const auto parts = operations().petLink(guid); !parts.empty()) showMsg(parts);
}

// After a pet is deleted the strip is rebuilt without it, and the default index of -1 takes the
// panel to the player's page.
void RoleDetailInfoView::afterRelease() {
  if (!m_layout) return;
  updateTeam();
  showRoleInfo("");
}

void RoleDetailInfoView::updateOpenGrids() {
  // One more than the pet slots, because the player fills strip item 0: with 6 pet slots, 7 items
  // are open.
  if (m_layout) m_layout->updateOpenGridSize(PetData::petListSize() + 1);
}

void RoleDetailInfoView::openGrid(int index) {
  // Strip item 0 is the player, so item i stands for the carried-pet slot i - 1.
  operations().openGrid(index - 1);
}

// The layout is told of the switch first; counts follow only when the function is on and the
// player's data has arrived.
void RoleDetailInfoView::updatePetFlyInfo() {
  if (!m_layout) return;
  m_layout->setCanUsePetFly(canUsePetFly);
  if (!canUsePetFly) return;
  const auto player = _ctrl->playerCtrl()->ownData;
  if (!player) return;
  // Free turns are shown while there are some, the remaining ordinary turns after that.
  if (player->petFlyFreeTimesLeft > 0) {
    m_layout->updatePetFlyLeftFreeNum(player->petFlyFreeTimesLeft);
  } else {
    m_layout->updatePetFlyLeftNum(player->petFlyTimesLeft);
  }
}

// Checks a pet's level gain before sending it. The table row for the pet's present level gives the
// ordinary cost, the number of levels gained and the surcharge for passing the player's level.
void RoleDetailInfoView::onPetFly(const std::string& guid) {
  const auto pet = PetData::GetPetByGUID(guid);
  const auto player = _ctrl->playerCtrl();
  if (!pet || !player->ownData) return;
  const auto petLevel = pet->info.level;
  const auto playerLevel = player->level();
  const auto vip = static_cast<int>(player->vipLevel());
  const auto& row = PetGetLevel::getPetGetLevel(static_cast<int>(petLevel));
  const int cost = numberOf(row, "costvalue");
  const int levels = numberOf(row, "feisheng");
  const int gold = numberOf(row, "gold");
  const bool free = player->ownData->petFlyFreeTimesLeft > 0;
  const std::string petGuid = pet->guid;
  // The answer comes after this method has returned, so the guid is captured by value and the pet
  // is looked up again on sending.
  const auto ask = [this, petGuid](const std::string& question) {
    _view->alert()->showYesNoMsg(question, shell::AlertViewLang::Confirm(),
                                 shell::AlertViewLang::Cancel(), [this, petGuid](unsigned button) {
                                   if (yes(button)) sendPetFly(petGuid);
                                 });
  };
  // A pet may pass the player's level only as far as the VIP level allows. A level 58 pet gaining
  // 5 beside a level 60 player has an excess of 3, so petGetLevel must be at least 3.
  if (petLevel + levels > playerLevel) {
    const auto excess = petLevel + levels - playerLevel;
    if (character::VIPType::getVip(vip).number("petGetLevel") >= excess) {
      // A free turn waives the ordinary cost but not the surcharge: with cost 20 and gold 50 the
      // price is 50 on a free turn and 70 otherwise.
      const int price = free ? gold : cost + gold;
      if (!_view->checkCostEnough(price, kIngots)) return;
      ask("是否消耗" + std::to_string(price) + "元宝提升该宠物等级？");
    } else {
      // At the highest VIP level no further allowance can be had, so the message speaks of the
      // pet's level instead of the VIP level.
      _view->showTip(vip == character::VIPType::MaxVipLevel() ? kPetLevelMax : kVipTooLow);
    }
    return;
  }
  // A free turn within the player's level costs nothing and is sent without a question.
  if (free) {
    sendPetFly(petGuid);
  } else if (_view->checkCostEnough(cost, kIngots)) {
    ask("是否消耗" + std::to_string(cost) + items::SpecialItemEnum::getLabel(kIngots) +
        "提升该宠物等级?");
  }
}

void RoleDetailInfoView::sendPetFly(const std::string& guid) {
  // The pet may have gone while the question was open; then no request is sent.
  const auto pet = PetData::GetPetByGUID(guid);
  if (!pet) return;
  _data->call(Mod_Player::REQUEST_PET_FLY, {}, {pet->guid, pet->_vectorPos()});
}

}  // namespace role

namespace core {

std::shared_ptr<role::RoleDetailInfoView> View::roleDetailInfo() {
  return createObject<role::RoleDetailInfoView>();
}

}  // namespace core
