/*
 * Runs the character panel, which is in one of three modes: the player page, the pet page or the
 * strip of team items. updateRoleInfo() attaches one page and detaches the other, while
 * stripMode() hides both and shows the strip. The pet id and name stored by the last pet update
 * serve the button handlers wired in listenTaps(). Much of the rest passes calls on to the two
 * pages, so configBaseUI() has to create them first.
 */
#include "role/RoleDetailInfo.h"

#include "character/PlayerRoleInfo.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/Lang.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "role/MCRoleBox.h"
#include "role/RoleInfoExt.h"
#include "role/RoleTeamItem.h"
#include "role/RoleViewLang.h"
#include "shell/paging/PageContainer.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/DialogBox.h"
#include "ui/SymbolParts.h"

namespace role {

RoleDetailInfo::RoleDetailInfo() { setSpriteInstance("RoleDetailInfo", ASSET); }

RoleDetailInfo::~RoleDetailInfo() = default;

// The wrapper is created on first use and kept, so later calls return the same object. While there
// is no sprite nothing is stored, and the next call tries again.
platform::DisplayObjectContainerPtr RoleDetailInfo::content() const {
  if (!m_content && _spriteInstance)
    m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void RoleDetailInfo::configBaseUI() {
  TitleWindow::configBaseUI();
  m_win = ui::requirePart<ui::DialogBox>(*this, "_Win");
  m_back = ui::requirePart<ui::Button>(*this, "_back");
  // Until a pet is shown this marks that there is none, and the guarded buttons do nothing.
  m_petId = core::DataUtils::GUID_INVALID;
  m_petInfo = std::make_shared<PetInfoExt>();
  m_roleInfo = std::make_shared<RoleInfoExt>();
  _spriteInstance->addChild(m_petInfo->content());
  _spriteInstance->addChild(m_roleInfo->content());
  // These two buttons belong to the pet page, so the page has to exist before they are looked up.
  m_remove = ui::requirePart(*m_petInfo, "_Remove");
  m_show = ui::requirePart(*m_petInfo, "_show");
  m_back->setVisible(false);
  m_strip = shell::PageContainer::create(1, STRIP_COLUMNS, STRIP_GAP, STRIP_GAP);
  m_strip->setX(STRIP_X);
  m_strip->setY(STRIP_Y);
  m_strip->setBUseMouseDragChangePage(true);
  for (int i = 0; i < MAX_AVATER_NUM_PER_PAGE; ++i) {
    auto item = std::make_shared<RoleTeamItem>(i);
    m_strip->addChild(item->content());
    m_items.push_back(std::move(item));
  }
  _spriteInstance->addChild(m_strip);
  m_bodyCanvas = std::make_shared<platform::Sprite>();
  m_bodyCanvas->setMouseEnabled(false);
  m_bodyCanvas->setMouseChildren(false);
  _spriteInstance->addChild(m_bodyCanvas);
  listenTaps();
}

// Wires the clicks once. The handlers read the stored callbacks at the moment of the click, so the
// owner may set or replace them after the panel is built.
void RoleDetailInfo::listenTaps() {
  const auto onTap = [this](const platform::DisplayObjectPtr& control, std::function<void()> act) {
    m_listeners.listen(*control, platform::MouseEvent::CLICK,
                       [act = std::move(act)](platform::Event&) { act(); });
  };
  // Shared guard of the remove and show buttons: there has to be a pet and a callback.
  const auto withPet = [this](const PetCallback& callback) {
    if (m_petId != core::DataUtils::GUID_INVALID && callback) callback(m_petId);
  };
  onTap(m_remove, [this, withPet] { withPet(m_onRemove); });
  onTap(m_show, [this, withPet] { withPet(m_onShow); });
  onTap(m_petInfo->distribute(), [this] {
    if (m_petId == core::DataUtils::GUID_INVALID) return;
    const auto callback = m_onDistribute;
    if (!callback) return;
    // The owner gets this function to run when the point has been requested; it shows the tip at
    // the distribute button. The pet's name is escaped so that its characters are not read as
    // markup.
    callback(m_petId, [this] {
      if (!m_tip) return;
      m_tip->textTip(m_petInfo->distribute(), core::Lang::sprintf(RoleViewLang::PET_POINT_ADDED(),
                                                                  platform::escapeHtml(m_petName)));
    });
  });
  onTap(m_petInfo->batchDistribute(), [this] {
    if (m_petId != core::DataUtils::GUID_INVALID) m_petInfo->showDistributeBox(m_petId);
  });
  onTap(m_petInfo->clean(), [this] {
    if (m_petId != core::DataUtils::GUID_INVALID) m_petInfo->showCleanBox(m_petId);
  });
  // Back returns to the strip without refilling the items.
  onTap(m_back, [this] { stripMode(); });
  onTap(m_petInfo->btnPetFly(), [this] {
    if (const auto callback = m_onPetFly) callback(m_petId);
  });
}

void RoleDetailInfo::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto callback = m_onClose) callback();
}

void RoleDetailInfo::setTip(shell::ITip* tip) {
  // Kept here as well as in the pages, because the distribute handler shows its own tip; null
  // means that tip is left out.
  m_tip = tip;
  m_roleInfo->setTip(tip);
  m_petInfo->setTip(tip);
}

void RoleDetailInfo::setReadMode(bool on) {
  m_readMode = on;
  m_petInfo->setReadMode(on);
}

void RoleDetailInfo::setOnBatchDistribute(PointBox::OkCallback callback) {
  m_petInfo->setOnBatchDistribute(std::move(callback));
}

void RoleDetailInfo::setOnClean(RefreshBox::OkCallback callback) {
  m_petInfo->setOnClean(std::move(callback));
}

void RoleDetailInfo::setGrowPointDistributeVisible(bool on) {
  m_petInfo->setGrowPointDistributeVisible(on);
}

void RoleDetailInfo::setOnUpLevelLingShi(PetInfoExt::UpLevelCallback callback) {
  m_petInfo->setOnUpLevelLingShi(std::move(callback));
}

void RoleDetailInfo::setOnGotoMosaic(Callback callback) {
  m_petInfo->setOnGotoMosaic(std::move(callback));
}

// Copies the player page's slots into a list of the interface type. Both iterators have to come
// from the same container, so the page's boxList() must not build a new one per call.
std::vector<std::shared_ptr<items::IBox>> RoleDetailInfo::boxList() const {
  return {m_roleInfo->boxList().begin(), m_roleInfo->boxList().end()};
}

void RoleDetailInfo::updateOpenGridSize(int count) {
  // Items count from 0: with a count of 3, items 0 to 2 are open and the rest are locked.
  for (const auto& item : m_items) item->setLock(item->index >= count);
}

void RoleDetailInfo::updatGrowPoint(std::int32_t points) { m_petInfo->updatGrowPoint(points); }

// `showDefault` selects the player page, otherwise the pet page is shown. The page itself receives
// `info` even when it is null.
void RoleDetailInfo::updateRoleInfo(const character::PlayerRoleInfo* info, bool showDefault) {
  if (showDefault) {
    m_roleInfo->updateRoleInfo(info);
    attach(m_roleInfo->content(), true);
    attach(m_petInfo->content(), false);
    setTitle(TITLE_PLAYER);
    m_mode = Mode::Player;
  } else {
    const character::PlayerRoleInfo blank;
    // With no record, the id and name are taken from a blank one instead of staying those of the
    // previous pet.
    const character::PlayerRoleInfo& record = info ? *info : blank;
    m_petId = record.id;
    m_petName = record.name;
    m_petInfo->updateRoleInfo(info);
    attach(m_roleInfo->content(), false);
    attach(m_petInfo->content(), true);
    setTitle(TITLE_PET);
    m_mode = Mode::Pet;
  }
  // Added again after the page, so the figure layer stands above a page that was just attached.
  _spriteInstance->addChild(m_bodyCanvas);
  m_bodyCanvas->setVisible(true);
  m_strip->setVisible(false);
  // stripMode() hides both pages, so both are made visible again; the detached one still does not
  // appear.
  m_roleInfo->setVisible(true);
  m_petInfo->setVisible(true);
  m_back->setVisible(true);
}

// Compares the parent first, so asking for the present state changes nothing and the page keeps
// its place among the children.
void RoleDetailInfo::attach(const platform::DisplayObjectPtr& page, bool on) {
  const bool attached = page->parent() == _spriteInstance;
  if (on && !attached) _spriteInstance->addChild(page);
  if (!on && attached) _spriteInstance->removeChild(page);
}

// The pages are hidden but stay attached, and the stored pet id is kept.
void RoleDetailInfo::stripMode() {
  m_roleInfo->setVisible(false);
  m_petInfo->setVisible(false);
  m_bodyCanvas->setVisible(false);
  m_strip->setVisible(true);
  m_back->setVisible(false);
  setTitle(TITLE_STRIP);
  m_mode = Mode::Strip;
}

void RoleDetailInfo::setTitle(const std::string& title) { m_win->setText(title); }

std::string RoleDetailInfo::title() const { return m_win->text(); }

void RoleDetailInfo::updateLingShiList(PetInfoExt::HoleMap holes) {
  m_petInfo->updateLingShiList(std::move(holes));
}

void RoleDetailInfo::renderCurrPetLingShi(const std::string& petId) {
  m_petInfo->renderCurrPetLingShi(petId);
}

void RoleDetailInfo::enabeldHole(bool on) { m_petInfo->holes()->setEnabled(on); }

void RoleDetailInfo::visibleBtnMosaic(bool on) { m_petInfo->_BtnMosaic->setVisible(on); }

// Each item receives the open-grid callback as it is at this moment, so m_onOpenGrid has to be set
// before this call.
void RoleDetailInfo::setOnClickTeamRole(TeamCallback callback) {
  for (const auto& item : m_items) {
    item->setClick(callback);
    item->_onUnLock = m_onOpenGrid;
  }
}

void RoleDetailInfo::updateTeams(const std::vector<platform::DisplayObjectPtr>& pictures,
                                 const std::vector<RoleTeamEntry>& entries) {
  for (const auto& item : m_items) {
    // Cleaned before the check below, so an item without a new entry does not keep its old one.
    item->clean();
    const auto i = static_cast<std::size_t>(item->index);
    // Item, entry and picture are matched by index. With three entries and two pictures, items 0
    // and 1 are filled and item 2 stays empty; a null picture also leaves its item empty.
    if (i >= entries.size() || i >= pictures.size() || !pictures[i]) continue;
    const RoleTeamEntry& entry = entries[i];
    item->hasRole = true;
    item->setData(entry.type, entry.guid, entry.name, entry.level, entry.battlestate, pictures[i]);
  }
  // A refreshed team brings the panel back to the strip, even from an open page.
  stripMode();
}

void RoleDetailInfo::updatePetFlyLeftFreeNum(int) {
  const auto& button = m_petInfo->btnPetFly();
  button->setText(PET_FLY_FREE);
  m_petInfo->setVisibleBtnPetFlyEff(true);
  // Enabled and ungreyed explicitly, as updatePetFlyLeftNum() may have left the button switched
  // off.
  button->setMouseEnabled(true);
  ui::setGreyed(*button, false);
}

void RoleDetailInfo::updatePetFlyLeftNum(int count) {
  const auto& button = m_petInfo->btnPetFly();
  button->setText(PET_FLY);
  m_petInfo->setVisibleBtnPetFlyEff(false);
  // At 0 or below the button is greyed and ignores the mouse; from 1 upwards it works. The effect
  // of the free state is switched off in both cases.
  button->setMouseEnabled(count > 0);
  ui::setGreyed(*button, count <= 0);
}

// The button and its hint text appear and disappear together.
void RoleDetailInfo::setCanUsePetFly(bool on) {
  m_petInfo->btnPetFly()->setVisible(on);
  m_petInfo->txtFlyTip()->setVisible(on);
}

}  // namespace role
