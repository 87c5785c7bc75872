/*
 * Builds the farm window from its movie, shows the farm handed to update and reports clicks
 * through callbacks instead of acting on them. configBaseUI has to come before init, which puts
 * the friend panel at the point saved there, and setTip also belongs before init because the panel
 * is given the tip then. update stores the farm first, and the fields, texts, tool bar and hover
 * tip are then drawn from it. Hovering a field starts a timer that rewrites one tip text shared by
 * the fields. The listeners capture this window, so clear drops them before the members go.
 */
#include "home/Farm.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "core/utils/TimeFormat.h"
#include "home/FarmData.h"
#include "home/FarmFriend.h"
#include "home/FarmLang.h"
#include "home/FarmType.h"
#include "home/Field.h"
#include "home/SeedWin.h"
#include "home/ToolBarMe.h"
#include "platform/core/Timer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "shell/effects/MovieEffect.h"
#include "shell/effects/TextTip.h"
#include "shell/tip/ITip.h"
#include "ui/SymbolParts.h"

namespace home {

namespace {

constexpr double kGlowDx = -5;
constexpr double kTreeGlowDy = -18;
constexpr const char* kBr = "<br/>";

// Crop names end up in htmlText, so they are escaped here; a name holding "<" would otherwise be
// read as markup.
std::string bold(const std::string& name) {
  return "<b><font size='14'>" + platform::escapeHtml(name) + "</font></b>";
}

std::string stealLine(const FieldInfo& field) {
  return field.canSteal ? FarmLang::CanSteal() : FarmLang::CanNotSteal();
}

platform::Stage* stage() { return core::View::getInstance().stage(); }

}  // namespace

Farm::Farm() { setSpriteInstance("Win", ASSET); }

Farm::~Farm() { clear(); }

// The wrapper is made on the first call and kept in a mutable member, so later calls return the
// same object.
platform::DisplayObjectContainerPtr Farm::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void Farm::configBaseUI() {
  TitleWindow::configBaseUI();
  // These texts take no mouse input, so a click on them reaches whatever lies beneath.
  for (const char* name : {"_txtYiChang", "_TxtOwner", "_TxtTLZ"}) {
    ui::requirePart<platform::InteractiveObject>(*this, name)->setMouseEnabled(false);
  }
  m_backHome = ui::requirePart(*this, "_BtnBackHome");
  m_listeners.listen(*m_backHome, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The callback is copied before the call, so a handler that replaces m_onBack does not destroy
    // the function while it runs. The other callbacks here follow the same pattern.
    if (const Callback back = m_onBack) back();
  });
  m_listeners.listen(*ui::requirePart(*this, "_btnFriend"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { setVisibleFrient(!visibleFrient()); });
  // The placeholder only supplies a position: it is saved for init, which puts the real panel
  // there, and the placeholder is taken off the window.
  const auto place = ui::requirePart(*this, "_McFriend");
  m_friendAt = {place->x(), place->y()};
  _spriteInstance->removeChild(place);
  m_tipField = std::make_shared<platform::TextField>();
  m_tipField->setAutoSize(platform::TextFieldAutoSize::Left);
  m_tipField->setMultiline(true);
  // Created here but started and stopped by onFieldHover, so it ticks only while the pointer is on
  // a field that is not locked.
  m_tipTimer = std::make_unique<platform::Timer>(stage()->loop(), TIP_MS);
  m_listeners.listen(*m_tipTimer, platform::Timer::TIMER,
                     [this](platform::Event&) { refreshTip(); });
}

void Farm::init() {
  m_fieldLayer = std::make_shared<platform::Sprite>();
  for (int id = 0; id < FIELD_COUNT; ++id) {
    const auto place = ui::requirePart(*this, "f" + std::to_string(id));
    // Each field takes the size, position and number of its placeholder, which is then removed.
    // The number is also the index in m_fields, and setFieldData relies on that to pair field i
    // with entry i of the farm's list.
    auto field =
        std::make_shared<Field>(place->width(), place->height(), [this](const FieldInfoPtr& info) {
          if (const auto click = m_onFieldClik) click(info);
        });
    field->setName("field" + std::to_string(id));
    field->setX(place->x());
    field->setY(place->y());
    field->setOnHover([this](Field& hovered, bool over) { onFieldHover(hovered, over); });
    _spriteInstance->removeChild(place);
    m_fieldLayer->addChild(field);
    m_fields[static_cast<std::size_t>(id)] = field;
  }
  _spriteInstance->addChild(m_fieldLayer);
  m_friend = std::make_shared<FarmFriend>(
      [this](const chat::FriendInfoPtr& entry) {
        if (const auto chosen = m_onSelectedFriend) chosen(entry);
      },
      m_tip);
  m_friend->setX(m_friendAt.x);
  m_friend->setY(m_friendAt.y);
  m_friend->setName("friend");
}

// A null farm is ignored and the last one stays on show. m_farm is set before anything else
// because updateToolBar and refreshTip read isMine from it.
void Farm::update(const FarmInfoPtr& farm) {
  if (!farm) return;
  m_farm = farm;
  setFieldData(farm->fieldList);
  const int problems = farm->exceptionCount();
  // The count appears only when there is something to count: 0 gives the plain good text, 3 gives
  // the bad text followed by a red 3 in brackets.
  setHtml("_txtYiChang", problems == 0
                             ? "<font color='#FFFFFF'>" + FarmLang::FarmGood() + "</font>"
                             : "<font color='#FFFFFF'>" + FarmLang::FarmBad() +
                                   "(</font><font color='#FF0000'>" + std::to_string(problems) +
                                   "</font><font color='#FFFFFF'>)</font>");
  updateToolBar();
  m_backHome->setVisible(!farm->isMine);
  setHtml("_TxtOwner", platform::escapeHtml(farm->ownerName) + "<font color='#ffffff'> " +
                           FarmLang::Farm() + "</font>");
}

// Pairs fields and entries by index and stops at the shorter list, so surplus fields keep what
// they showed. Entries must not be null, since their state is read as soon as a tip is set.
void Farm::setFieldData(const std::vector<FieldInfoPtr>& fields) {
  for (std::size_t i = 0; i < m_fields.size() && i < fields.size(); ++i) {
    const auto& field = m_fields[i];
    if (!field) continue;
    field->setFieldInfo(fields[i]);
    if (m_tip == nullptr) continue;
    // The tip text field shows over every field that is not locked.
    if (fields[i]->state == FarmData::FIELD_LOCK) {
      m_tip->removeTarget(field);
    } else {
      m_tip->addTarget(field, platform::DisplayObjectPtr(m_tipField));
    }
  }
  // The pointer may be resting on a field whose data just changed, so the open tip is rewritten
  // now and not at the next tick.
  if (m_hovered != nullptr) refreshTip();
}

// Takes off whichever bar is attached, then adds the one that fits the owner. Each bar is built on
// first need and reused, and without a farm neither is shown.
void Farm::updateToolBar() {
  for (const auto* bar : {&m_toolBarMe, &m_toolBarFriend}) {
    if (*bar && (*bar)->Instance()->parent() == _spriteInstance) {
      _spriteInstance->removeChild((*bar)->Instance());
    }
  }
  if (!m_farm) return;
  // A reference to the member, so the bar made below is stored for the next call.
  auto& bar = m_farm->isMine ? m_toolBarMe : m_toolBarFriend;
  if (!bar) {
    auto pressed = [this](const std::string& name) { onTool(name); };
    if (m_farm->isMine) {
      bar = std::make_shared<ToolBarMe>(pressed, m_tip);
    } else {
      bar = std::make_shared<ToolBarFriend>(pressed, m_tip);
    }
    bar->setX(TOOLBAR_X);
    bar->setY(TOOLBAR_Y);
  }
  _spriteInstance->addChild(bar->Instance());
  // isCanTree may have been called before the friend's bar existed, when glow does nothing; the
  // remembered value is applied now that there is a button to circle.
  if (!m_farm->isMine) isCanTree(m_canTree);
}

// Maps a button's instance name to its callback. A name outside the table does nothing, and
// neither does a button whose callback is unset.
void Farm::onTool(const std::string& name) {
  const std::pair<const char*, const Callback*> actions[] = {{"quanzheng_btn", &m_onQuanShou},
                                                             {"_Message", &m_onMsg},
                                                             {"quantou_btn", &m_onQuanTou},
                                                             {"qingchu_btn", &m_onQingChu}};
  for (const auto& [button, callback] : actions) {
    if (name != button) continue;
    if (const Callback run = *callback) run();
    return;
  }
}

void Farm::showSeedWin(const std::vector<FarmController::SeedEntry>& seeds) {
  if (!m_seedWin) {
    m_seedWin = std::make_shared<SeedWin>(
        [this](const FarmController::SeedEntry& entry) {
          // Cleared before the callback runs, so a callback that opens the seed window again does
          // not lose its new listeners.
          m_seedListeners.clear();
          if (const auto picked = m_onSeedItemClick) picked(entry);
        },
        m_tip);
  }
  m_seedWin->setSeeds(seeds);
  // Drops a showing still pending and the outside-click listener of an earlier one, so repeated
  // calls do not pile up.
  m_seedListeners.clear();
  m_seedListeners.delay(
      stage()->loop(),
      [this] {
        // Centres the window: a farm 800 wide and a seed window 300 wide give x = 400 - 150 = 250.
        m_seedWin->setX(_spriteInstance->width() / 2 - m_seedWin->width() / 2);
        m_seedWin->setY(_spriteInstance->height() / 2 - m_seedWin->height() / 2);
        _spriteInstance->addChild(m_seedWin->Instance());
        // Listening starts only after the delay, so a click still being delivered when showSeedWin
        // was called cannot close the window at once.
        m_seedListeners.listen(*stage(), platform::MouseEvent::CLICK, [this](platform::Event& e) {
          const auto* target = dynamic_cast<const platform::DisplayObject*>(e.target());
          // A click inside the window leaves it open and the listener in place; a target that is
          // no display object counts as outside.
          if (target != nullptr && m_seedWin->Instance()->contains(target)) return;
          m_seedListeners.clear();
          m_seedWin->remove();
        });
      },
      SEED_DELAY_MS);
}

void Farm::showTextTip(const std::string& text) {
  m_lastTextTip = text;
  if (!m_textTip) m_textTip = std::make_shared<shell::TextTip>(stage()->loop());
  _spriteInstance->addChild(m_textTip);
  m_textTip->show(text, _spriteInstance->width() / 2 - 60, _spriteInstance->height() / 2);
}

// Needs init to have run, as do the three methods after it: the friend panel is created there and
// is not checked for null.
void Farm::updateFriend(const std::vector<chat::FriendInfoPtr>& friends) {
  m_friend->update(friends);
}

void Farm::setFriendSelectItem(const chat::FriendInfoPtr& record) { m_friend->setSelected(record); }

// Being attached to a parent is the only record of visibility, so there is no separate flag to
// keep in step.
bool Farm::visibleFrient() const { return m_friend->Instance()->parent() != nullptr; }

void Farm::setVisibleFrient(bool on) {
  // Besides saving work, this guarantees that removeChild below is called only while the panel is
  // attached.
  if (on == visibleFrient()) return;
  if (on) {
    _spriteInstance->addChild(m_friend->Instance());
  } else {
    _spriteInstance->removeChild(m_friend->Instance());
  }
}

void Farm::updateTLZ(long long count) {
  setHtml("_TxtTLZ",
          "<font color='#EDC860'>" + FarmLang::TLZ() + "</font>" + std::to_string(count));
}

void Farm::isCanFarm(bool on) { glow(m_farmEffect, "quantou_btn", 0, on); }

// Remembers the wish even when it cannot be shown yet; updateToolBar repeats it once the friend's
// bar is up.
void Farm::isCanTree(bool on) {
  m_canTree = on;
  glow(m_treeEffect, "qingchu_btn", kTreeGlowDy, on);
}

bool Farm::farmGlow() const { return m_farmEffect && m_farmEffect->parent() != nullptr; }

bool Farm::treeGlow() const { return m_treeEffect && m_treeEffect->parent() != nullptr; }

// Shows or hides a circling effect on a button of the friend's bar, and does nothing until that
// bar exists. Switching off stops and detaches the effect but keeps it, so it is created at most
// once per member.
void Farm::glow(std::shared_ptr<shell::MovieEffect>& effect, const char* button, double dy,
                bool on) {
  if (!m_toolBarFriend) return;
  if (!on) {
    if (effect) {
      effect->stop();
      if (const auto parent = effect->parent()) parent->removeChild(effect);
    }
    return;
  }
  const auto target = m_toolBarFriend->getChild(button);
  if (!target) return;
  if (!effect) {
    effect = shell::MovieEffect::create(shell::MovieEffect::EFFECT_BUTTON_CIRCLE);
    // The effect lies over the button, so it must let the mouse through or the button could not be
    // pressed.
    effect->setMouseEnabled(false);
    effect->setMouseChildren(false);
  }
  m_toolBarFriend->Instance()->addChild(effect);
  // The offset is relative to the button: one at (100, 40) puts the tree effect at (95, 22) and
  // the farm effect, whose dy is 0, at (95, 40).
  const platform::Point at{target->x() + kGlowDx, target->y() + dy};
  effect->play(at, at, -1);
}

// Builds the text from the state alone, with extra lines that depend on whose farm it is: the
// forced-reap yield only on one's own, the steal line only on another's. A locked or unknown state
// gives an empty font element.
std::string Farm::fieldTip(const FieldInfo& field, bool mine) {
  std::string text;
  switch (field.state) {
    case FarmData::FIELD_CAN_UNLOCK:
      text = core::Lang::sprintf(FarmLang::DescUnLock(), FarmType::getField(field.id).costMoney);
      break;
    case FarmData::FIELD_HAD_PLAN:
      text = bold(field.cropName) + kBr + FarmLang::MaturationTime() + ":" +
             core::TimeFormat::timeFormat0(static_cast<std::uint32_t>(field.leftTime()), true) +
             kBr + FarmLang::CurrentProduction() + "：" + std::to_string(field.yield);
      if (mine && field.canQiangShou()) {
        text +=
            kBr + FarmLang::OnlyAccessResources() + "：" + std::to_string(field.forceReapYield());
      }
      if (!mine) text += kBr + stealLine(field);
      break;
    case FarmData::FIELD_HAD_MATURE:
      // The two numbers are yield and yieldWill, so 30 and 50 read "30/50".
      text = bold(field.cropName) + kBr +
             (mine ? FarmLang::MATURE_Tip1() : FarmLang::MATURE_Tip2()) +
             std::to_string(field.yield) + "/" + std::to_string(field.yieldWill);
      if (!mine) text += kBr + stealLine(field);
      break;
    case FarmData::FIELD_CAN_PLAN:
      text = mine ? FarmLang::CanPlant() : FarmLang::NotPlant();
      break;
    default:
      break;
  }
  return "<font color=\"#FFFFFF\">" + text + "</font>";
}

void Farm::onFieldHover(Field& field, bool over) {
  const bool locked = !field.fieldInfo() || field.fieldInfo()->state == FarmData::FIELD_LOCK;
  if (!over || locked) {
    // Only the field that owns the tip may end it. If the pointer enters a new field before the
    // old one reports its leaving, the late report changes nothing.
    if (m_hovered == &field) {
      m_hovered = nullptr;
      m_tipTimer->stop();
    }
    return;
  }
  m_hovered = &field;
  refreshTip();
  m_tipTimer->reset();
  m_tipTimer->start();
}

// Runs on entering a field, on each timer tick and after new field data, reading the field's info
// afresh so the remaining time moves on. With no farm stored, the field is described as someone
// else's.
void Farm::refreshTip() {
  if (m_hovered == nullptr || !m_hovered->fieldInfo()) return;
  m_tipText = fieldTip(*m_hovered->fieldInfo(), m_farm && m_farm->isMine);
  m_tipField->setHtmlText(m_tipText);
  if (m_tip != nullptr) m_tip->updateTarget();
}

// A part that is absent or is no text field is skipped silently, unlike those fetched with
// requirePart. The html goes in as it is, so callers escape player names first.
void Farm::setHtml(const char* name, const std::string& html) {
  if (const auto field = std::dynamic_pointer_cast<platform::TextField>(getChild(name))) {
    field->setHtmlText(html);
  }
}

void Farm::onCloseHandler(platform::Event& event) {
  // The base class finishes its own closing first; the callback comes last, and nothing here
  // touches the window after it.
  TitleWindow::onCloseHandler(event);
  if (const Callback close = m_onClose) close();
}

// Public and also run by the destructor, so it has to cope with a second call and with a timer,
// effects or fields that were not created. The tip is a raw pointer used here, so it must outlive
// the window or be set to null beforehand.
void Farm::clear() {
  m_listeners.clear();
  m_seedListeners.clear();
  if (m_tipTimer) m_tipTimer->stop();
  for (auto* effect : {&m_farmEffect, &m_treeEffect}) {
    if (*effect) (*effect)->clear();
  }
  if (m_tip != nullptr) {
    for (const auto& field : m_fields) {
      if (field) m_tip->removeTarget(field);
    }
  }
  baseClear();
}

}  // namespace home
