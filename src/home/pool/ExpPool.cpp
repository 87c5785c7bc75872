/*
 * Runs the experience pool window: it shows the data pushed in through the update methods and
 * reports clicks through callbacks, without changing the pool or a pet itself. configBaseUI()
 * builds the grids and wires the parts, so it comes before any update. The stored pool info, the
 * selected pet and the amount field together decide what can be given; select() and the updates
 * recompute the buttons through applyButtons(). A confirm click hands out the pet, the amount and
 * the give mode. clear() takes the window apart.
 */
#include "home/pool/ExpPool.h"

#include <algorithm>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "home/RobotType.h"
#include "home/effect/BitmapEffect.h"
#include "home/pool/DrugIcon.h"
#include "home/pool/ExpPoolLang.h"
#include "home/pool/PetIcon.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/effects/TextTip.h"
#include "shell/paging/PageGrid.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/ProgressBar.h"
#include "ui/SymbolParts.h"

namespace home {

namespace {

constexpr const char* kCloseButton = "TitleWindowClose";
// Two columns by three rows make the six pets of a page.
constexpr int kPetColumns = 2;
constexpr int kPetRows = 3;
constexpr int kPetGap = 1;
constexpr int kDrugGapX = 20;
constexpr double kPercent = 100;
// Where the effects stand against their button and the big pet icon.
constexpr double kPutInEffectX = -123;
constexpr double kPutInEffectY = -91;
constexpr double kUseExpEffectX = -134;
constexpr double kUseExpEffectY = -160;
constexpr double kLevelUpRise = 100;
// Digits read from the amount field at most; more stand for more than any pool holds.
constexpr std::size_t kAmountDigits = 12;

// The field's whole number: the digits in it, 0 for none.
std::int64_t readAmount(const std::string& text, std::int64_t ceiling) {
  // Other characters are dropped and leading zeros cut: "12a3" gives 123 and "007" gives 7. For
  // "000" the search finds nothing, so min() limits the erase to the whole text and the result is
  // 0. More than twelve digits return the ceiling, which also keeps stoll from overflowing.
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) return 0;
  if (digits.size() > kAmountDigits) return ceiling;
  return std::stoll(digits);
}

double percentOf(std::int64_t part, std::int64_t whole) {
  // A limit of 0 or less gives an empty bar instead of a division by zero. 30 of 120 gives 25, and
  // 150 of 120 is held at 100.
  if (whole <= 0) return 0;
  return std::clamp(static_cast<double>(part) / static_cast<double>(whole) * kPercent, 0.0,
                    kPercent);
}

}  // namespace

ExpPool::ExpPool() { setSpriteInstance("Win", ASSET); }

// The listeners capture this window, so they are dropped before its members go.
ExpPool::~ExpPool() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr ExpPool::content() const {
  // The wrapper is made on the first request and kept, so later callers get the same object.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void ExpPool::configBaseUI() {
  TitleWindow::configBaseUI();
  const auto frame = ui::requirePart<platform::DisplayObjectContainer>(*this, "_Win");
  if (const auto close = frame->getChildByName(kCloseButton)) {
    // The button moves from the frame to the window, so the frame's offset is added to keep it in
    // place: x 400 in a frame at 10 becomes 410.
    close->setX(close->x() + frame->x());
    close->setY(close->y() + frame->y());
    _spriteInstance->addChild(close);
  }
  ui::requirePart(*this, "_BtnRefreshTop")->setVisible(false);
  const auto noPet = ui::requirePart<platform::TextField>(*this, "_TxtNoPet");
  noPet->setMouseEnabled(false);
  m_poolBar = ui::requirePart<ui::ProgressBar>(*this, "_ProgressBarDrug");
  m_petBar = ui::requirePart<ui::ProgressBar>(*this, "_ProgressBarPetExp");
  for (const auto& bar : {m_poolBar, m_petBar}) {
    // With a total of 100, the results of percentOf() serve directly as bar positions.
    bar->setTotal(kPercent);
    bar->setShowTxt(true);
  }
  m_amount = ui::requirePart<platform::TextField>(*this, "_TxtInput");
  m_amount->setRestrict("0-9");
  m_amount->setMultiline(false);
  m_listeners.listen(*m_amount, platform::Event::CHANGE,
                     [this](platform::Event&) { onAmountChange(); });

  const auto placeholder = ui::requirePart(*this, "_CurrPetIconMc");
  m_bigIcon = std::make_shared<PetIcon>(ASSET);
  // The scale is copied before the icon takes the placeholder's place below.
  m_bigIcon->Instance()->setScaleX(placeholder->scaleX());
  m_bigIcon->Instance()->setScaleY(placeholder->scaleY());
  m_bigIcon->Instance()->setMouseEnabled(false);
  m_bigIcon->Instance()->setMouseChildren(false);
  m_bigIcon->setVisible(false);
  ui::placeInstead(*this, "_CurrPetIconMc", m_bigIcon->Instance(), ui::PlaceDepth::Placeholder);

  m_drugGrid = shell::PageGrid::create(DRUG_CELLS, 1, kDrugGapX, 0);
  m_drugGrid->setName("group2");
  m_drugGrid->setShowPageBtnLayer(false);
  m_drugGrid->setX(DRUG_GRID_X);
  m_drugGrid->setY(DRUG_GRID_Y);
  // The grid makes its cells through this function, and each is also recorded here so that the
  // window can light and clear it later. The tip may still be null now; setTip() hands it to cells
  // that already exist.
  m_drugGrid->setNewItemFunction([this] {
    auto cell = std::make_shared<DrugIcon>();
    cell->setTip(m_tip);
    m_drugIcons.push_back(cell);
    return cell;
  });
  m_petGrid = shell::PageGrid::create(kPetColumns, kPetRows, kPetGap, kPetGap);
  m_petGrid->setName("group1");
  m_petGrid->setShowPageBtnLayer(false);
  m_petGrid->setX(PET_GRID_X);
  m_petGrid->setY(PET_GRID_Y);
  m_petGrid->setNewItemFunction([this] {
    auto cell = std::make_shared<PetIcon>(ASSET);
    // Names follow creation order from "pet0", so the name is set before the cell joins the list.
    cell->Instance()->setName("pet" + std::to_string(m_petIcons.size()));
    cell->setOnSelect([this](const character::PetPtr& pet) { select(pet); });
    m_petIcons.push_back(cell);
    return cell;
  });
  _spriteInstance->addChild(m_drugGrid);
  _spriteInstance->addChild(m_petGrid);
  // Adding a child again moves it to the top, which puts these buttons above the grids just added.
  for (const char* name : {"_BtnPutIn", "_BtnRefresh", "_BtnRefreshTop"}) {
    _spriteInstance->addChild(ui::requirePart(*this, name));
  }

  // Addresses of the members are stored, not their values, so a callback set or replaced after
  // this point is the one called.
  const std::pair<const char*, Callback*> taps[] = {{"_BtnPutIn", &m_onPutIn},
                                                    {"_BtnRefresh", &m_onRefresh},
                                                    {"_BtnRefreshTop", &m_onRefreshTop}};
  for (const auto& [name, callback] : taps) {
    m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                       [callback = callback](platform::Event&) {
                         // A copy is called because the handler may lead to clear(), which empties
                         // the member while the call is still running.
                         if (const Callback call = *callback) call();
                       });
  }
  m_listeners.listen(*ui::requirePart(*this, "_BtnConfirm"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // Without a selected pet the click reports nothing.
                       if (const ConfirmCallback call = m_onConfirm; call && m_selected) {
                         call(m_selected, amount(), m_mode);
                       }
                     });
  m_listeners.listen(*ui::requirePart(*this, "_BtnUseAllExp"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { onUseAll(); });
  m_listeners.listen(*ui::requirePart(*this, "_BtnPage"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { onPage(); });
  ui::requirePart(*this, "_BtnPage")->setVisible(false);
  // No pet is selected yet, so this blanks the pet texts and turns the give buttons off until data
  // arrives.
  applySelection();
  applyButtons();
}

void ExpPool::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const Callback call = m_onClose) call();
}

void ExpPool::setTip(shell::ITip* tip) {
  m_tip = tip;
  for (const auto& cell : m_drugIcons) cell->setTip(tip);
  // A null tip still reaches the drug cells, but there is nothing to register the buttons with.
  if (!tip) return;
  tip->addTarget(ui::requirePart(*this, "_BtnConfirm"), ExpPoolLang::BtnConfirmTip());
  tip->addTarget(ui::requirePart(*this, "_BtnUseAllExp"), ExpPoolLang::BtnUseAllExpTip());
}

void ExpPool::updateDrugData(const std::vector<core::CustomObject::Record>& rows) {
  std::vector<shell::IPageGridItem::Datum> data;
  // Rows past the sixth are ignored. Each row is copied, so the cells do not depend on the
  // caller's vector.
  for (std::size_t i = 0; i < rows.size() && i < DRUG_CELLS; ++i) {
    data.push_back(std::make_shared<const core::CustomObject::Record>(rows[i]));
  }
  m_drugGrid->setDataProvide(std::move(data));
}

void ExpPool::updatePoolInfo(const ExpPoolController::ExpPoolInfo& info) {
  // Stored first, because amount() and applyButtons() below read it.
  m_info = info;
  m_poolBar->setPos(percentOf(info.poolExp, info.storageExpLimit));
  m_poolBar->setText(ExpPoolLang::CurrExp() + std::to_string(info.poolExp) + "/" +
                     std::to_string(info.storageExpLimit));
  // Every pool update replaces a typed amount with the whole pool and returns to MODE_ALL.
  m_amount->setText(std::to_string(info.poolExp));
  m_mode = MODE_ALL;
  for (const auto& cell : m_drugIcons) {
    // The row is tested as well, since an empty cell's grade of -1 could equal the level passed
    // in.
    cell->setSelected(cell->row() != nullptr && cell->grade() == info.drugLevel);
  }
  applyButtons();
}

void ExpPool::setRefreshLabel(const std::string& label, const std::string& tip) {
  const auto button = ui::requirePart<ui::Button>(*this, "_BtnRefresh");
  button->setText(label);
  // Without a tip object the text is dropped, not remembered, so setTip() has to come earlier.
  if (m_tip) m_tip->addTarget(button, tip);
}

void ExpPool::updatePetData(const std::vector<character::PetPtr>& pets) {
  std::vector<shell::IPageGridItem::Datum> data(pets.begin(), pets.end());
  m_petGrid->setDataProvide(std::move(data));
  // The selection survives only if the same pet object is in the new list, as pointers are
  // compared. Otherwise the first pet is chosen, or none from an empty list.
  if (std::find(pets.begin(), pets.end(), m_selected) == pets.end()) {
    m_selected = pets.empty() ? nullptr : pets.front();
  }
  ui::requirePart(*this, "_TxtNoPet")->setVisible(pets.empty());
  applySelection();
  applyButtons();
  applyPageButton();
}

void ExpPool::select(const character::PetPtr& pet) {
  m_selected = pet;
  applySelection();
  applyButtons();
}

void ExpPool::applySelection() {
  // The first test keeps empty cells unlit when no pet is selected, since null would equal null.
  for (const auto& cell : m_petIcons) cell->setSelected(m_selected && cell->pet() == m_selected);
  const auto name = ui::requirePart<platform::TextField>(*this, "_TxtPetName");
  const auto level = ui::requirePart<platform::TextField>(*this, "_TxtPetLevel");
  m_bigIcon->setData(m_selected);
  if (!m_selected) {
    name->setText("");
    level->setText("");
    m_petBar->setPos(0);
    m_petBar->setText("");
    return;
  }
  const character::PlayerRoleInfo& info = m_selected->info;
  name->setText(info.name);
  level->setText("LV." + std::to_string(info.level));
  m_petBar->setPos(percentOf(info.exp, info.expMax()));
  m_petBar->setText(ExpPoolLang::PetExp() + std::to_string(info.exp) + "/" +
                    std::to_string(RobotType::getPetExp(static_cast<int>(info.level)).needExp));
}

void ExpPool::applyButtons() {
  const bool pet = m_selected != nullptr;
  // Giving needs a pet, a filled pool and an amount above 0: with 500 in the pool and an empty
  // field, both buttons are off.
  const bool on = pet && m_info.poolExp > 0 && amount() > 0;
  enable("_BtnConfirm", on);
  enable("_BtnUseAllExp", on);
  m_amount->setMouseEnabled(pet);
}

void ExpPool::applyPageButton() {
  const auto button = ui::requirePart<ui::Button>(*this, "_BtnPage");
  button->setVisible(m_petGrid->pageCount() > 1);
  // A single page needs no label and no new highlight; updatePetData() has already applied the
  // selection.
  if (!button->visible()) return;
  button->setText(m_petGrid->hasNextPage() ? NEXT_PAGE : PREV_PAGE);
  // Turning the page changes which pets the cells show, so the highlight is matched to the
  // selected pet again. The selection itself stays, even when its pet is on the other page.
  applySelection();
}

void ExpPool::onPage() {
  // Forward wins while there is a next page. Eight pets fill two pages, so the one button goes to
  // the second page and then back.
  if (m_petGrid->hasNextPage()) {
    m_petGrid->nextPage();
  } else if (m_petGrid->hasPrevPage()) {
    m_petGrid->prevPage();
  }
  applyPageButton();
}

std::int64_t ExpPool::amount() const { return readAmount(m_amount->text(), m_info.poolExp); }

void ExpPool::settleAmount() {
  // With 500 in the pool, "0800" reads as 800 and is rewritten as "500"; an empty field becomes
  // "0". The button is then judged by the rewritten text.
  m_amount->setText(std::to_string(std::min<std::int64_t>(amount(), m_info.poolExp)));
  enable("_BtnConfirm", amount() != 0);
}

void ExpPool::onAmountChange() {
  settleAmount();
  // Typing always means MODE_COUNT, even when the number equals the whole pool.
  m_mode = MODE_COUNT;
}

void ExpPool::onUseAll() {
  // The mode holds because setting text from code is not taken as typing; a CHANGE event from it
  // would lead to onAmountChange() and MODE_COUNT.
  m_mode = MODE_ALL;
  m_amount->setText(std::to_string(m_info.poolExp));
  settleAmount();
}

void ExpPool::focusAmount() {
  const auto stage = _spriteInstance->stage();
  // Off the stage there is no focus to set, so the call does nothing.
  if (!stage) return;
  stage->setFocus(m_amount);
  const int end = static_cast<int>(m_amount->length());
  m_amount->setSelection(end, end);
}

void ExpPool::enable(const std::string& name, bool on) {
  const auto part = ui::requirePart<platform::InteractiveObject>(*this, name);
  part->setMouseEnabled(on);
  // Switching off only the container would leave its children able to take clicks.
  if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part)) {
    container->setMouseChildren(on);
  }
  ui::setGreyed(*part, !on);
}

bool ExpPool::partEnabled(const std::string& name) const {
  const auto part = ui::requirePart<platform::InteractiveObject>(*this, name);
  return part->mouseEnabled() && part->filters().empty();
}

void ExpPool::updateTLZ(std::int64_t count) {
  ui::requirePart<platform::TextField>(*this, "_TxtTLZ")->setText(std::to_string(count));
}

void ExpPool::updatePutInTip(const std::string& text) {
  // The text is not kept, so a call before setTip() has no effect.
  if (m_tip) m_tip->addTarget(ui::requirePart(*this, "_BtnPutIn"), text);
}

void ExpPool::enabledRefreshBtn(bool on) { enable("_BtnRefresh", on); }

void ExpPool::enabledPutInBtn(bool on) { enable("_BtnPutIn", on); }

// Holds only until the next applyButtons() or settleAmount(), which work the state out again.
void ExpPool::enabledBtnConfirm(bool on) { enable("_BtnConfirm", on); }

void ExpPool::enabledDrugItem(int grade, bool on) {
  for (const auto& cell : m_drugIcons) {
    // Changes only cells of that grade; the next updatePoolInfo() sets the light of every cell
    // anew.
    if (cell->row() != nullptr && cell->grade() == grade) cell->setSelected(on);
  }
}

void ExpPool::visiableBtnRefreshTop(bool on) {
  ui::requirePart(*this, "_BtnRefreshTop")->setVisible(on);
}

void ExpPool::playEffect(std::shared_ptr<BitmapEffect>& effect, int id, double x, double y) {
  // The effect is created on first use and kept in the caller's member, so the id counts only
  // then. Adding it again raises it above the other children. If its frames are still loading,
  // play() just stores the flag and the effect starts by itself on arrival.
  if (!effect) effect = BitmapEffect::create(id);
  effect->setX(x);
  effect->setY(y);
  _spriteInstance->addChild(effect);
  effect->play(false);
}

void ExpPool::playPutInEff() {
  const auto button = ui::requirePart(*this, "_BtnPutIn");
  // The offsets are added to the button's position: at x 200 the effect stands at 77.
  playEffect(m_putInEffect, BitmapEffect::EFFECT_EXP_POOL_PUT_IN, button->x() + kPutInEffectX,
             button->y() + kPutInEffectY);
}

void ExpPool::playUseExpEff() {
  playEffect(m_useExpEffect, BitmapEffect::EFFECT_EXP_POOL_USE_EXP, m_bigIcon->x() + kUseExpEffectX,
             m_bigIcon->y() + kUseExpEffectY);
}

void ExpPool::showTextTip(const std::string& text) {
  m_lastTextTip = text;
  const auto stage = _spriteInstance->stage();
  // The floating text needs the stage's loop, so it is built at the first call made on stage.
  // Before that, only the last text is recorded.
  if (!m_textTip && stage) {
    m_textTip = std::make_shared<shell::TextTip>(stage->loop());
    _spriteInstance->addChild(m_textTip);
  }
  if (m_textTip) m_textTip->show(text, m_bigIcon->x(), m_bigIcon->y() + kLevelUpRise);
}

void ExpPool::showRequestNote(Note button, const std::string& text) {
  // The enum value is the index, so this order must match the order of Note, and a new note needs
  // an entry here.
  static constexpr const char* kButtons[] = {"_BtnPutIn", "_BtnRefresh", "_BtnConfirm"};
  if (m_tip) m_tip->textTip(ui::requirePart(*this, kButtons[static_cast<int>(button)]), text);
}

void ExpPool::clear() {
  // Listeners go first so that no click reaches a half-cleared window. The cells are cleared while
  // their grids still exist, and baseClear() comes last. The grid pointers end up null, so
  // updateDrugData() and updatePetData() must not be called afterwards.
  m_listeners.clear();
  for (const auto& cell : m_petIcons) cell->clear();
  for (const auto& cell : m_drugIcons) cell->clear();
  m_petIcons.clear();
  m_drugIcons.clear();
  for (auto* grid : {&m_petGrid, &m_drugGrid}) {
    if (!*grid) continue;
    (*grid)->clear();
    if ((*grid)->parent()) (*grid)->parent()->removeChild(*grid);
    grid->reset();
  }
  if (m_bigIcon) m_bigIcon->clear();
  // Dropping the callbacks also releases whatever they captured.
  m_onClose = nullptr;
  m_onPutIn = nullptr;
  m_onRefresh = nullptr;
  m_onRefreshTop = nullptr;
  m_onConfirm = nullptr;
  baseClear();
}

}  // namespace home
