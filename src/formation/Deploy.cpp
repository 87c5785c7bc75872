/*
 * Drives the formation window: formation buttons, slots that each hold a unit and a skill, and the
 * two lists from which these are dragged. configBaseUI replaces the placeholders of the loaded
 * sprite with live objects and must run before data is pushed in through the update methods. A
 * mouse press starts at most one drag, held in m_drag and followed by listeners on the stage. A
 * drop does not change the slots here; it is reported through a callback, and the new line-up
 * shows when updateDeployInfo is called again. clear ends the drag, detaches the listeners and
 * empties the window.
 */
#include "formation/Deploy.h"

#include <cstdlib>
#include <string>

#include "character/RoleStunt.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/FilterUtils.h"
#include "formation/DeployLang.h"
#include "launcher/Config.h"
#include "platform/display/Graphics.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageContainer.h"
#include "shell/tip/ITip.h"
#include "ui/SymbolParts.h"
#include "ui/TxtComponent.h"

namespace formation {

namespace {

// Frames of the two tab headers. setCurrTab switches both together, so one header shows kTabOn
// while the other shows kTabOff.
constexpr int kTabOff = 1;
constexpr int kTabOn = 2;
constexpr int kLearnFrame = 1;
constexpr int kUpgradeFrame = 2;
// The bonus-kind frame of a slot outside the formation.
constexpr int kOutsideFrame = 10;

// Marks a slot without a unit, in playerId as well as in the callback arguments. The counterpart
// for skills is -1, passed to callbacks as the text "-1".
const char* const kInvalid = core::DataUtils::GUID_INVALID;

// Builds the names of numbered parts, for example "_McSkill" and 3 give "_McSkill3".
std::string indexed(const char* prefix, int index) { return prefix + std::to_string(index); }

}  // namespace

Deploy::Deploy() { setSpriteInstance("Deploy", ASSET); }

// The delayed tip and the listeners hold lambdas that capture this, so they are dropped before the
// members they reach are destroyed.
Deploy::~Deploy() {
  m_tipDelay.clear();
  m_dragListeners.clear();
  m_buttonListeners.clear();
  m_listeners.clear();
}

template <class T>
std::shared_ptr<T> Deploy::part(const char* name) const {
  return ui::requirePart<T>(*this, name);
}

// The wrapper is made on the first call and kept, so later calls hand out the same container.
platform::DisplayObjectContainerPtr Deploy::content() const {
  if (!m_content) {
    // The wrapper spans the whole screen.
    m_content = core::DisplayObjectWrapper::create(_spriteInstance, launcher::Config::ScreenRX(),
                                                   launcher::Config::ScreenRY());
  }
  return m_content;
}

void Deploy::configBaseUI() {
  TitleWindow::configBaseUI();
  // Only the positions of these two placeholders matter: the formation buttons stack down from the
  // first, and the unit pager and its back frames start at the second.
  for (const auto& [name, at] : {std::pair{"_DeployButton0", &m_buttonAt},
                                 std::pair{"_DeployPlayerIcon0", &m_listAt}}) {
    const auto placeholder = part(name);
    *at = {placeholder->x(), placeholder->y()};
    _spriteInstance->removeChild(placeholder);
  }
  part("__id0_");
  part("__id1_");
  part("_TheDefault");
  part("_upgrade");
  part("_btnPage");
  part("_TakeOff")->setVisible(false);
  part<platform::InteractiveObject>("_Desc")->setMouseEnabled(false);
  part<platform::TextField>("_Desc")->setAutoSize(platform::TextFieldAutoSize::Left);
  part<platform::TextField>("_txtTakeNum");
  part<platform::TextField>("_txtTakeNumInfo");
  const std::pair<const char*, int> tabs[] = {{"_tabRole", PLAYER_DEPLOY},
                                              {"_tabSkill", SKILL_DEPLOY}};
  // The role header starts as the chosen one, in step with the skill layer being hidden further
  // down.
  for (const auto& [name, tab] : tabs) {
    const auto header = part<platform::MovieClip>(name);
    header->gotoAndStop(tab == PLAYER_DEPLOY ? kTabOn : kTabOff);
    header->setButtonMode(true);
    m_listeners.listen(*header, platform::MouseEvent::CLICK,
                       [this, tab = tab](platform::Event&) { setCurrTab(tab); });
  }

  m_skillTip = std::make_unique<SkillTipContent>();

  for (int i = 0; i < SKILL_PLACES; ++i) {
    // The position is kept as a home place; updateSkillList gives skill i the place i %
    // SKILL_PLACES.
    const auto placeholder = part(indexed("_McSkill", i).c_str());
    m_skillPlaces[i] = {placeholder->x(), placeholder->y()};
    _spriteInstance->removeChild(placeholder);
  }

  m_skillLayer = std::make_shared<platform::Sprite>();
  m_skillLayer->setName("skillLayer");
  m_skillLayer->setVisible(false);
  m_pager = shell::PageContainer::create(PAGE_ROWS, PAGE_COLUMNS, 0, 0);
  m_pager->setX(m_listAt.x);
  m_pager->setY(m_listAt.y);
  m_pager->setPageBtnType(shell::PageContainer::PAGE_BTN_TYPE_ONE);
  const auto pageButton = part("_btnPage");
  m_pager->setPageBtn(pageButton);
  m_pager->setPageBtnXY(pageButton->x(), pageButton->y());
  pageButton->setVisible(false);
  m_backLayer = std::make_shared<platform::Sprite>();
  // Later children lie above earlier ones, so at this point the back layer covers the pager. The
  // end of this method raises the pager again.
  for (const auto& layer : {m_skillLayer, std::static_pointer_cast<platform::Sprite>(m_pager),
                            m_backLayer})
    _spriteInstance->addChild(layer);

  m_listeners.listen(*part("_TheDefault"), platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The callback is copied before the call, here and in the other handlers, because it may lead
    // to clear, which assigns new functions to these members. Without the copy the running
    // function could be destroyed under itself.
    const auto callback = m_onActive;
    callback();
  });
  m_listeners.listen(*part("_upgrade"), platform::MouseEvent::CLICK, [this](platform::Event&) {
    const auto callback = m_onUpgrade;
    callback();
  });
  m_listeners.listen(*part("_TakeOff"), platform::MouseEvent::CLICK, [this](platform::Event&) {
    const auto callback = m_onTakeOff;
    callback();
    // Tested after the callback on purpose: if that led to clear, m_tip is null by now.
    if (m_tip != nullptr) m_tip->textTip(part("_TakeOff"), DeployLang::TAKE_OFF_SUCCESS());
  });

  buildSlots();
  // Each slot has its own pair of drag pictures. During a drag the icon in the slot stays where it
  // is and the picture follows the pointer, with mouse input off so that it takes no events
  // itself.
  for (auto& pair : m_pairs) {
    pair.player = std::make_unique<DeployPlayerIcon>();
    pair.player->setShowBigImage(true);
    pair.skill = std::make_unique<DeploySkillIcon>();
    for (const auto& picture : {pair.player->content(), pair.skill->content()}) {
      picture->setMouseEnabled(false);
      picture->setMouseChildren(false);
    }
    pair.player->setFrameVisible(false);
    pair.skill->setFrameVisible(false);
    pair.id = kInvalid;
  }
  // These entries have neither data nor listeners yet. updateSkillList fills, wires and shows
  // them, and removes those it has no skill for.
  for (int i = 0; i < SKILL_PLACES; ++i) {
    SkillEntry entry;
    entry.icon = std::make_unique<DeploySkillIcon>();
    entry.icon->setName(indexed("DeploySkill_", i));
    m_skills.push_back(std::move(entry));
  }
  buildBackFrames();
  // Raises the pager above the slots and the back frames so that unit icons are drawn over them.
  // This has to follow buildSlots and buildBackFrames, whose objects would otherwise end up on
  // top.
  _spriteInstance->setChildIndex(m_pager, _spriteInstance->numChildren() - 1);
  buildOperateClips();
  // Raised last, so that the header stays above the pager that was just lifted.
  const auto skillTab = part("_tabSkill");
  _spriteInstance->setChildIndex(skillTab, _spriteInstance->numChildren() - 1);
}

void Deploy::buildSlots() {
  for (int i = 0; i < SLOT_COUNT; ++i) {
    auto& slot = m_slots[i];
    const auto placeholder = part(indexed("_Deploy", i).c_str());
    slot.grid = std::make_unique<DeployGrid>();
    slot.grid->setX(placeholder->x());
    slot.grid->setY(placeholder->y());
    slot.grid->setIndex(i);
    slot.grid->setName(indexed("grid_", i));
    _spriteInstance->removeChild(placeholder);
    _spriteInstance->addChild(slot.grid->content());
    // Slots from DEPLOY_COUNT on start locked until updateDeployInfo brings their state. The flag
    // is copied to slot.lock because the press and drop handlers test that copy, not the grid.
    slot.grid->setLock(i >= DeployData::DEPLOY_COUNT);
    slot.lock = slot.grid->lock();
    slot.playerId = kInvalid;
    const std::pair<platform::DisplayObjectPtr, int> icons[] = {
        {slot.grid->playerIcon().content(), PLAYER_DEPLOY},
        {slot.grid->skillIcon().content(), SKILL_DEPLOY}};
    // Both icons of a slot share the same handlers; the captured index and kind tell them which
    // slot was hit and whether its unit or its skill is meant.
    for (const auto& [icon, kind] : icons) {
      m_listeners.listen(*icon, platform::MouseEvent::MOUSE_DOWN,
                         [this, i, kind = kind](platform::Event&) { pressSlot(i, kind); });
      m_listeners.listen(*icon, platform::MouseEvent::DOUBLE_CLICK,
                         [this, i, kind = kind](platform::Event&) { doubleClickSlot(i, kind); });
    }
  }
}

void Deploy::buildBackFrames() {
  for (int i = 0; i < PAGE_SIZE; ++i) {
    auto frame = std::make_unique<DeployPlayerIcon>();
    // Fills the page row by row: the column is i % PAGE_COLUMNS and the row i / PAGE_COLUMNS, so
    // frame number PAGE_COLUMNS is the first of the second row.
    frame->setX(m_listAt.x + (i % PAGE_COLUMNS) * frame->width());
    frame->setY(m_listAt.y + (i / PAGE_COLUMNS) * frame->height());
    frame->go()->setVisible(false);
    // Stays hidden until updatePlayerList has a unit for this place.
    frame->setVisible(false);
    m_backLayer->addChild(frame->content());
    m_backFrames.push_back(std::move(frame));
  }
}

void Deploy::buildOperateClips() {
  for (int i = 0; i < SKILL_PLACES; ++i) {
    auto& entry = m_operates[i];
    entry.clip = part<platform::MovieClip>(indexed("_op", i).c_str());
    entry.clip->gotoAndStop(kLearnFrame);
    entry.clip->setVisible(false);
    entry.clip->setMouseChildren(false);
    entry.clip->setButtonMode(true);
    m_listeners.listen(*entry.clip, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      const auto callback = m_onOperateSkill;
      // Flag and id are read at the time of the click, so updateSkillList can put another skill
      // behind the clip without a new listener.
      callback(m_operates[i].skillFlag, m_operates[i].id);
    });
  }
}

void Deploy::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  const auto callback = m_onClose;
  callback();
}

void Deploy::setTip(shell::ITip* tip) { m_tip = tip; }

void Deploy::setCurrTab(int tab) {
  // Any other value leaves the tab, the layers and the page button as they were.
  if (tab != PLAYER_DEPLOY && tab != SKILL_DEPLOY) return;
  m_tab = tab;
  const bool units = tab == PLAYER_DEPLOY;
  part<platform::MovieClip>("_tabRole")->gotoAndStop(units ? kTabOn : kTabOff);
  part<platform::MovieClip>("_tabSkill")->gotoAndStop(units ? kTabOff : kTabOn);
  m_pager->setVisible(units);
  m_backLayer->setVisible(units);
  m_skillLayer->setVisible(!units);
  // The page button belongs to the unit list alone. For the skill tab it is taken off the display,
  // while the pager still hands it out, so that the unit tab can add it again.
  const auto pageButton = m_pager->pageBtn();
  if (!pageButton) return;
  if (units) {
    _spriteInstance->addChild(pageButton);
    part("_TakeOff")->setVisible(false);
  } else if (pageButton->parent()) {
    pageButton->parent()->removeChild(pageButton);
  }
}

// --- Formation buttons

void Deploy::updateDeployList(const std::vector<DeployData::Formation>& formations) {
  for (auto& entry : m_buttons) {
    if (const auto shown = entry.button->content(); shown && shown->parent())
      shown->parent()->removeChild(shown);
  }
  // Button listeners are kept apart from m_listeners so that they can be dropped at each update.
  // The buttons are reused, and without this a single click would be reported once for every past
  // update.
  m_buttonListeners.clear();
  while (m_buttons.size() < formations.size())
    m_buttons.push_back({std::make_unique<DeployButton>(), {}});
  for (std::size_t i = 0; i < formations.size(); ++i) m_buttons[i].formation = formations[i];
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    auto& [button, formation] = m_buttons[i];
    button->setX(m_buttonAt.x);
    // Neighbouring buttons overlap by one pixel: with a height of 30 they stand at offsets 0, 29
    // and 58.
    button->setY(m_buttonAt.y + static_cast<double>(i) * (button->height() - 1));
    button->setText(formation.name);
    button->setSelected(formation.selected);
    button->setActive(formation.selected);
    // A formation that is not open is greyed but still takes clicks, so its description can be
    // read; selectButton keeps activation disabled for it.
    ui::setGreyed(*button->content(), !formation.open);
    if (formation.selected) {
      showDesc(formation);
      _currentDeployIndex = static_cast<int>(i);
      // The formation marked active cannot be activated a second time.
      setActiveEnabled(false);
    }
    m_buttonListeners.listen(*button->content(), platform::MouseEvent::CLICK,
                             [this, i](platform::Event&) { selectButton(static_cast<int>(i)); });
    _spriteInstance->addChild(button->content());
  }
}

// Moves the highlight only. formation.selected still tells which formation was active at the last
// updateDeployList, so activation is enabled just for an open formation other than that one.
void Deploy::selectButton(int index) {
  for (auto& entry : m_buttons) entry.button->setSelected(false);
  auto& [button, formation] = m_buttons.at(index);
  button->setSelected(true);
  setActiveEnabled(formation.open && !formation.selected);
  showDesc(formation);
  const auto callback = m_onSelectDeploy;
  callback(index);
  // Set after the callback, which therefore still finds the previous index here.
  _currentDeployIndex = index;
}

void Deploy::setActiveEnabled(bool enabled) {
  m_activeEnabled = enabled;
  const auto active = part<platform::InteractiveObject>("_TheDefault");
  active->setMouseEnabled(enabled);
  ui::setGreyed(*active, !enabled);
}

void Deploy::showDesc(const DeployData::Formation& formation) {
  part<platform::TextField>("_Desc")->setHtmlText(formation.detail.desc);
}

void Deploy::showActiveSuccess() {
  if (m_tip != nullptr) m_tip->textTip(part("_TheDefault"), DeployLang::ACTIVE_SUCCESS());
}

// --- Slots

void Deploy::updateDeployInfo(const DeployData::SlotList* slots) {
  if (slots == nullptr) return;
  // Counts the slots that are both open and unlocked; after the loop the count serves as an index
  // into the pos and level lists.
  int opened = 0;
  for (int i = 0; i < SLOT_COUNT; ++i) {
    const auto& record = (*slots)[i];
    auto& slot = m_slots[i];
    auto& grid = *slot.grid;
    grid.playerIcon().setIconUrl("");
    grid.skillIcon().setIconUrl("");
    grid.setLock(record.lock);
    grid.setOpen(record.open);
    // Reset on every slot, so that afterwards no slot but the one picked below the loop can carry
    // a level.
    grid.setOpenLevel(0);
    if (record.open) {
      grid.typeMc()->gotoAndStop(record.frame);
      if (!record.lock) ++opened;
    } else {
      grid.typeMc()->gotoAndStop(kOutsideFrame);
    }
    // The mouse handlers decide by these copies, so they must change together with the grid.
    slot.lock = record.lock;
    slot.open = record.open;
    slot.playerId = record.player ? record.player->id : kInvalid;
    slot.isSelf = record.player && record.player->isSelf;
    slot.skillId = record.skill ? record.skill->id : -1;
    grid.playerIcon().setIconUrl(record.player ? record.player->icon : "");
    grid.skillIcon().setIconUrl(record.skill ? record.skill->icon : "");
  }
  const auto& first = (*slots)[0];
  // Picks the entry for the next slot to open. With 3 slots counted it reads element 3, the
  // fourth: if pos holds "7" there and level holds "30", slot 7 shows level 30. A list that is too
  // short gives 0.
  const auto entry = [opened](const std::vector<std::string>& list) {
    return static_cast<std::size_t>(opened) < list.size() ? std::atoi(list[opened].c_str()) : 0;
  };
  const int slot = entry(first.pos);
  // The index comes from text data, so it is checked before it reaches m_slots.
  if (slot >= 0 && slot < SLOT_COUNT) m_slots[slot].grid->setOpenLevel(entry(first.level));
}

void Deploy::hightlightGrid(int index, bool isPlayer) {
  // An index outside the slots is ignored, so a caller that found no fitting slot can pass -1.
  if (index < 0 || index >= SLOT_COUNT) return;
  auto& grid = *m_slots[index].grid;
  if (isPlayer) {
    grid.playerIcon().setShine(true);
  } else {
    grid.skillIcon().setShine(true);
  }
}

// Dims both icons of the slot. Unlike hightlightGrid it does not check the index, so the caller
// has to pass a valid one.
void Deploy::lightsOut(int slot) {
  m_slots[slot].grid->playerIcon().setShine(false);
  m_slots[slot].grid->skillIcon().setShine(false);
}

// --- Carried-pet count

void Deploy::updateTakeNum(int num, int numMax) {
  part<platform::TextField>("_txtTakeNum")
      ->setText(std::to_string(num) + "/" + std::to_string(numMax));
}

// No value means no tip and detaches the targets, whereas an empty string is still a value and
// sets a target.
void Deploy::updateTakeTip(const std::optional<std::string>& str) {
  if (m_tip == nullptr) return;
  if (str) {
    m_tip->addTarget(part("_txtTakeNumInfo"), *str);
    return;
  }
  m_tip->removeTarget(part("_txtTakeNum"));
  m_tip->removeTarget(part("_txtTakeNumInfo"));
}

void Deploy::updateTakeInfo(const std::string& str) {
  part<platform::TextField>("_txtTakeNumInfo")->setHtmlText(str);
}

// --- Unit list

void Deploy::updatePlayerList(const std::vector<DeployData::TeamEntry>& units) {
  // Surplus entries go from the back, so the indexes captured by the press listeners of the
  // remaining icons stay right. The icon leaves the pager and the tip before it is destroyed.
  while (m_units.size() > units.size()) {
    const auto icon = m_units.back().icon->content();
    m_pager->removeChild(icon);
    if (m_tip != nullptr) m_tip->removeTarget(icon);
    m_units.back().icon->clear();
    m_units.pop_back();
  }
  while (m_units.size() < units.size())
    m_units.push_back({std::make_unique<DeployPlayerIcon>(), {}, false});
  for (std::size_t i = 0; i < units.size(); ++i) {
    auto& entry = m_units[i];
    entry.unit = units[i];
    // The frames are shared by all pages: unit number PAGE_SIZE falls on frame 0 again.
    m_backFrames[i % PAGE_SIZE]->setVisible(true);
    m_pager->addChild(entry.icon->content());
    entry.icon->setIconUrl(entry.unit.icon);
    // A unit that already stands in a slot shows as locked, matching pressListUnit, which refuses
    // to drag it.
    entry.icon->setLock(entry.unit.take);
    entry.icon->setName(indexed("player_", static_cast<int>(i)));
    // Icons are reused by later updates; the flag keeps them from getting a second press listener.
    if (!entry.wired) {
      entry.wired = true;
      m_listeners.listen(*entry.icon->content(), platform::MouseEvent::MOUSE_DOWN,
                         [this, i](platform::Event&) { pressListUnit(static_cast<int>(i)); });
    }
  }
}

// --- Skill list

void Deploy::updateSkillList(const std::vector<DeployData::SkillEntry>& skills) {
  while (m_skills.size() > skills.size()) {
    const auto icon = m_skills.back().icon->content();
    if (icon->parent()) icon->parent()->removeChild(icon);
    m_skills.back().icon->clear();
    m_skills.pop_back();
  }
  while (m_skills.size() < skills.size()) m_skills.push_back({std::make_unique<DeploySkillIcon>(), {}, {}, false});
  for (std::size_t i = 0; i < skills.size(); ++i) {
    auto& entry = m_skills[i];
    entry.skill = skills[i];
    auto& icon = *entry.icon;
    icon.setName(indexed("skill_", static_cast<int>(i)));
    // Remembered because a drag moves the icon itself, and dropListDrag needs the place to put it
    // back.
    entry.home = m_skillPlaces[i % SKILL_PLACES];
    icon.setX(entry.home.x);
    icon.setY(entry.home.y);
    icon.setFrameVisible(true);
    icon.setIconUrl(entry.skill.icon);
    icon.setLock(!entry.skill.learned);
    icon.setTake(entry.skill.take);
    // Skills beyond the number of operate clips simply have none.
    if (i < m_operates.size()) {
      auto& operate = m_operates[i];
      operate.skillFlag = entry.skill.skillFlag;
      operate.id = entry.skill.id;
      // Flag 0 shows the learn frame and flag 1 the upgrade frame; any other value hides the clip.
      const bool learn = operate.skillFlag == 0;
      const bool upgrade = operate.skillFlag == 1;
      operate.clip->setVisible(learn || upgrade);
      if (learn || upgrade) operate.clip->gotoAndStop(learn ? kLearnFrame : kUpgradeFrame);
    }
    if (!entry.wired) {
      entry.wired = true;
      m_listeners.listen(*icon.content(), platform::MouseEvent::MOUSE_DOWN,
                         [this, i](platform::Event&) { pressListSkill(static_cast<int>(i)); });
    }
    m_skillLayer->addChild(icon.content());
  }
  // Adding the icons put them above the clips, which have to be raised again to stay visible and
  // clickable.
  liftOperateClips();
}

// addChild moves a child to the top of the layer. The first call also takes the clips out of the
// window sprite, so from then on they show and hide together with the skill tab.
void Deploy::liftOperateClips() {
  for (const auto& operate : m_operates) m_skillLayer->addChild(operate.clip);
}

// --- The skill tip

void Deploy::composeSkillTip(int skillId, bool learned) {
  m_skillTip->compose(skillId, learned);
  platform::Stage* stage = _spriteInstance->stage();
  if (stage == nullptr || m_tip == nullptr) return;
  // Drops a tip that is still waiting, so that after quick presses only the last skill's tip
  // opens.
  m_tipDelay.clear();
  // The delayed lambda uses m_tip without a test. This relies on clear cancelling the delay before
  // it sets m_tip to null.
  m_tipDelay.delay(
      stage->loop(),
      [this] { m_tip->clickToOpen(platform::DisplayObjectPtr(m_skillTip->sprite())); },
      SKILL_TIP_DELAY_MS);
}

// --- Drags from the lists

void Deploy::pressListUnit(int index) {
  // One drag at a time, and a unit that already stands in a slot is moved from that slot, not from
  // the list.
  if (m_drag || m_units.at(index).unit.take) return;
  const auto callback = m_onCheckHighlight;
  // Lets the owner light up fitting slots, for instance through hightlightGrid; true stands for
  // units and false for skills.
  callback(true);
  startListDrag(PLAYER_DEPLOY, index);
}

void Deploy::pressListSkill(int index) {
  if (m_drag) return;
  const auto& skill = m_skills.at(index).skill;
  // Comes before the checks, so a skill that is placed or not learned still shows its tip although
  // it cannot be dragged.
  composeSkillTip(skill.id, skill.learned);
  if (skill.take || !skill.learned) return;
  const auto callback = m_onCheckHighlight;
  callback(false);
  startListDrag(SKILL_DEPLOY, index);
}

platform::DisplayObjectPtr Deploy::dragged() const {
  if (!m_drag) return nullptr;
  // A drag from a slot has its slot index in from and moves that slot's drag picture. A drag from
  // a list has -1 there and moves the list icon itself.
  if (m_drag->from >= 0) {
    const auto& pair = m_pairs[m_drag->from];
    return m_drag->kind == PLAYER_DEPLOY ? pair.player->content() : pair.skill->content();
  }
  return m_drag->kind == PLAYER_DEPLOY ? m_units[m_drag->index].icon->content()
                                       : m_skills[m_drag->index].icon->content();
}

void Deploy::startListDrag(int kind, int index) {
  platform::Stage* stage = _spriteInstance->stage();
  // Leaves before m_drag is set. A drag without its stage listeners would never end, and m_drag
  // would block every later press.
  if (stage == nullptr) return;
  m_drag = Drag{kind, -1, index, {}, false};
  const auto icon = dragged();
  if (const auto parent = icon->parent()) {
    parent->setChildIndex(icon, parent->numChildren() - 1);
    const auto local = parent->globalToLocal(stage->pointer());
    // Remembers where the icon was gripped so that it does not jump. With the pointer at 120 and
    // the icon at 100 the grip is 20, and moving the pointer to 150 puts the icon at 130.
    m_drag->grab = {local.x - icon->x(), local.y - icon->y()};
  }
  // Listens on the stage, not on the icon, so that the release is noticed wherever the pointer is.
  m_dragListeners.listen(*stage, platform::MouseEvent::MOUSE_MOVE,
                         [this](platform::Event&) { moveListDrag(); });
  m_dragListeners.listen(*stage, platform::MouseEvent::MOUSE_UP,
                         [this](platform::Event&) { dropListDrag(); });
}

void Deploy::moveListDrag() {
  const auto icon = dragged();
  const auto parent = icon->parent();
  if (!parent) return;
  if (!m_drag->moved) {
    m_drag->moved = true;
    if (m_drag->kind == PLAYER_DEPLOY) {
      m_units[m_drag->index].icon->setFrameVisible(false);
    } else {
      m_skills[m_drag->index].icon->setFrameVisible(false);
    }
  }
  const auto local = parent->globalToLocal(_spriteInstance->stage()->pointer());
  icon->setX(local.x - m_drag->grab.x);
  icon->setY(local.y - m_drag->grab.y);
}

void Deploy::dropListDrag() {
  // Copied because endDrag resets m_drag.
  const Drag drag = *m_drag;
  endDrag();
  std::string id;
  if (drag.kind == PLAYER_DEPLOY) {
    auto& entry = m_units[drag.index];
    // Unit entries store no home place as skills do, so putting the icon back is left to the pager
    // by setting its current page again.
    m_pager->setPageIndex(m_pager->pageIndex());
    entry.icon->setFrameVisible(true);
    id = entry.unit.id;
  } else {
    auto& entry = m_skills[drag.index];
    entry.icon->setX(entry.home.x);
    entry.icon->setY(entry.home.y);
    m_skillLayer->addChild(entry.icon->content());
    liftOperateClips();
    entry.icon->setFrameVisible(true);
    id = std::to_string(entry.skill.id);
  }
  for (int i = 0; i < SLOT_COUNT; ++i) {
    const auto& slot = m_slots[i];
    if (slot.lock) continue;
    const bool onUnit = pointerIn(slot.grid->playerIcon().content());
    const bool onSkill = pointerIn(slot.grid->skillIcon().content());
    if (!onUnit && !onSkill) {
      lightsOut(i);
      continue;
    }
    const auto callback = m_onChangeDeploy;
    // Kind and icon have to match: a unit released over a skill icon, or the reverse, reports
    // nothing. Either way the search ends at this slot.
    if (onUnit && drag.kind == PLAYER_DEPLOY) {
      // The arguments are the dragged id, -1 for coming from a list, the slot's present holder,
      // the slot index and the kind. For an empty slot the holder is kInvalid, or "-1" for skills.
      callback(id, -1, slot.playerId, i, PLAYER_DEPLOY);
    } else if (onSkill && drag.kind == SKILL_DEPLOY) {
      callback(id, -1, std::to_string(slot.skillId), i, SKILL_DEPLOY);
    }
    return;
  }
}

// --- Drags from the slots

void Deploy::pressSlot(int slot, int kind) {
  auto& entry = m_slots[slot];
  if (m_drag || entry.lock) return;
  auto& pair = m_pairs[slot];
  const bool unit = kind == PLAYER_DEPLOY;
  const bool empty = unit ? entry.playerId == kInvalid : entry.skillId == -1;
  // An empty slot only has its remembered id reset; no drag starts.
  if (empty) {
    pair.id = unit ? kInvalid : "-1";
    return;
  }
  pair.id = unit ? entry.playerId : std::to_string(entry.skillId);
  pair.isSelf = unit && entry.isSelf;
  // Brings up the list that matches the dragged kind.
  setCurrTab(kind);
  if (unit) {
    pair.player->setIconUrl(entry.grid->playerIcon().iconUrl());
  } else {
    pair.skill->setIconUrl(entry.grid->skillIcon().iconUrl());
  }
  platform::Stage* stage = _spriteInstance->stage();
  if (stage == nullptr) return;
  m_drag = Drag{kind, slot, 0, {}, false};
  m_dragListeners.listen(*stage, platform::MouseEvent::MOUSE_MOVE,
                         [this](platform::Event&) { moveSlotDrag(); });
  m_dragListeners.listen(*stage, platform::MouseEvent::MOUSE_UP,
                         [this](platform::Event&) { dropSlotDrag(); });
}

void Deploy::moveSlotDrag() {
  platform::Stage* stage = _spriteInstance->stage();
  const auto picture = dragged();
  // The picture goes onto the stage at the first movement, so a plain press or a double click
  // shows none, and dropSlotDrag recognises it by the unset flag.
  if (!m_drag->moved) {
    m_drag->moved = true;
    stage->addChild(picture);
  }
  const bool unit = m_drag->kind == PLAYER_DEPLOY;
  const double width = unit ? picture->width() : DeploySkillIcon::SIZE;
  const double height = unit ? picture->height() : DeploySkillIcon::SIZE;
  const auto at = stage->pointer();
  // Centres the picture on the pointer: at 200 with a width of 60 it starts at 170.
  picture->setX(at.x - width / 2);
  picture->setY(at.y - height / 2);
  // Lights the icon of the dragged kind under the pointer and dims a slot that the pointer has
  // left. Over the icon of the other kind alone, the slot's lights stay as they are.
  for (auto& slot : m_slots) {
    auto& unitIcon = slot.grid->playerIcon();
    auto& skillIcon = slot.grid->skillIcon();
    const bool onUnit = pointerIn(unitIcon.content());
    const bool onSkill = pointerIn(skillIcon.content());
    if (onUnit && unit) {
      unitIcon.setShine(true);
      skillIcon.setShine(false);
    } else if (onSkill && !unit) {
      skillIcon.setShine(true);
      unitIcon.setShine(false);
    } else if (!onUnit && !onSkill) {
      unitIcon.setShine(false);
      skillIcon.setShine(false);
    }
  }
}

// A drop compares slots, not pictures: two units that look alike still change places.
void Deploy::dropSlotDrag() {
  const Drag drag = *m_drag;
  // Fetched before endDrag, after which dragged returns null.
  const auto picture = dragged();
  endDrag();
  if (!drag.moved) return;
  if (const auto parent = picture->parent()) parent->removeChild(picture);
  const auto& pair = m_pairs[drag.from];
  const bool unit = drag.kind == PLAYER_DEPLOY;
  bool found = false;
  for (int i = 0; i < SLOT_COUNT; ++i) {
    const auto& slot = m_slots[i];
    // A locked slot is no target, so a release over it counts as a release outside the slots.
    if (slot.lock) continue;
    const auto target = unit ? slot.grid->playerIcon().content() : slot.grid->skillIcon().content();
    if (pointerIn(target)) {
      // The slot of origin counts as found too. Dropping a unit back where it came from therefore
      // reports nothing and does not take it off.
      found = true;
      if (i != drag.from) {
        const auto callback = m_onChangeDeploy;
        // Dragging from slot 2 to slot 5 reports the id, 2, the holder of slot 5, 5 and the kind,
        // which is enough for the owner to swap the two.
        callback(pair.id, drag.from, unit ? slot.playerId : std::to_string(slot.skillId), i,
                 drag.kind);
      }
    }
    lightsOut(i);
  }
  if (found) return;
  // The player's own unit is not reported as a change; taking it off goes through a callback of
  // its own.
  if (unit && pair.isSelf) {
    const auto callback = m_onTakeOffMainRole;
    callback();
    return;
  }
  const auto callback = m_onChangeDeploy;
  // A target index of -1, together with the mark for nobody as holder, means taking the unit or
  // skill off.
  callback(pair.id, drag.from, unit ? kInvalid : "-1", -1, drag.kind);
}

// An empty or locked slot has nothing to take off.
void Deploy::doubleClickSlot(int slot, int kind) {
  const auto& entry = m_slots[slot];
  if (entry.lock) return;
  const auto callback = m_onChangeDeploy;
  if (kind == PLAYER_DEPLOY) {
    if (entry.playerId == kInvalid) return;
    if (entry.isSelf) {
      const auto takeOff = m_onTakeOffMainRole;
      takeOff();
      return;
    }
    // Same arguments as a drop outside the slots in dropSlotDrag, so the owner can treat both
    // gestures alike.
    callback(entry.playerId, slot, kInvalid, -1, PLAYER_DEPLOY);
    return;
  }
  if (entry.skillId == -1) return;
  callback(std::to_string(entry.skillId), slot, "-1", -1, SKILL_DEPLOY);
}

// Ends a drag from either source. Callers that still need its data have to copy it first; clear
// also calls this when no drag is running.
void Deploy::endDrag() {
  m_dragListeners.clear();
  m_drag.reset();
}

// Compares in stage coordinates, so it works for objects under different parents. The test is
// against the bounding rectangle, and without a stage nothing is hit.
bool Deploy::pointerIn(const platform::DisplayObjectPtr& object) const {
  platform::Stage* stage = _spriteInstance->stage();
  if (stage == nullptr) return false;
  const auto at = stage->pointer();
  return object->getBounds(stage).contains(at.x, at.y);
}

// --- Teardown

void Deploy::clear() {
  endDrag();
  m_tipDelay.clear();
  m_listeners.clear();
  m_buttonListeners.clear();
  // The tip targets are detached while the parts can still be looked up and m_tip is set; both end
  // further down.
  if (m_tip != nullptr) {
    for (const char* name : {"_TakeOff", "_txtTakeNum", "_txtTakeNumInfo"})
      m_tip->removeTarget(part(name));
    for (const auto& entry : m_units) m_tip->removeTarget(entry.icon->content());
  }
  if (m_pager) m_pager->clear();
  if (_spriteInstance) _spriteInstance->removeChildren();
  for (auto& slot : m_slots) {
    // The null checks here and below let clear run on a window whose slots and pictures were not
    // built.
    if (slot.grid) slot.grid->clear();
  }
  for (auto& pair : m_pairs) {
    if (pair.player) pair.player->clear();
    if (pair.skill) pair.skill->clear();
  }
  for (auto& entry : m_skills) entry.icon->clear();
  for (auto& entry : m_units) entry.icon->clear();
  for (auto& entry : m_buttons) entry.button->clear();
  for (auto& frame : m_backFrames) frame->clear();
  m_skills.clear();
  m_units.clear();
  m_buttons.clear();
  m_backFrames.clear();
  for (auto& operate : m_operates) operate.clip.reset();
  if (m_skillTip) m_skillTip->clear();
  m_tip = nullptr;
  // Functions that do nothing replace the callbacks, because the handlers call them without
  // testing for an empty one.
  m_onActive = m_onTakeOff = m_onUpgrade = m_onClose = m_onTakeOffMainRole = [] {};
  m_onChangeDeploy = [](const std::string&, int, const std::string&, int, int) {};
  m_onSelectDeploy = [](int) {};
  m_onAddToDeploy = [](const std::string&, bool) {};
  m_onCheckHighlight = [](bool) {};
  m_onOperateSkill = [](int, int) {};
  // Comes last, since the steps above still work on the sprite.
  baseClear();
}

}  // namespace formation
