/*
 * Keeps one movie clip per opened key and dresses it with hover frames, a glow, a hover text, a
 * countdown and a number. `addActivity` and `removeActivity` change `m_keys`, `m_entries`,
 * `m_hooks` and `m_onStrip` together, and both end in a new layout of the strip. The other setters
 * look the key up and skip one that is not open, except that glow records are kept for it. Presses
 * and ended countdowns leave through the callbacks given by the owner.
 */
#include "activity/Activities.h"

#include <algorithm>
#include <cmath>

#include "activity/ActivityDownTimer.h"
#include "core/mvc/window/View.h"
#include "core/utils/FontUtils.h"
#include "hud/FunctionType.h"
#include "launcher/File.h"
#include "platform/core/LogOutput.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "shell/tip/ITip.h"

namespace activity {

namespace {

constexpr int kNormalFrame = 1;
constexpr int kOverFrame = 2;
constexpr int kMinPerRow = 2;
constexpr int kMaxPerRow = 8;
// The strip's distance from the stage's right edge and its leftmost place on the design stage.
constexpr double kRightGap = 217;
constexpr double kLeftmost = 583;
// The glow's place on its button, the countdown's place.
constexpr double kEffectX = -27;
constexpr double kEffectY = 17;
constexpr double kEffectScaleY = 0.99;
constexpr double kTimerX = 9;
constexpr double kTimerY = 68;
constexpr double kTipLeading = 8;

}  // namespace

Activities::Activities(platform::Loop& loop)
    : m_loop(loop), m_strip(std::make_shared<platform::Sprite>()) {
  m_strip->setName("Activities");
}

Activities::~Activities() { clear(); }

platform::DisplayObjectContainerPtr Activities::content() const { return m_strip; }

// A glow comes back only where one of the key's signs is still on, so showing the strip does not
// light the buttons that were switched off.
void Activities::activityVisible(bool on) {
  m_visible = on;
  for (auto& [key, entry] : m_entries) {
    entry.mc->setVisible(on);
    if (entry.buttonEffect) entry.buttonEffect->setVisible(on && effectOn(key));
  }
}

// A key already open answers true and keeps its first `onStrip`; a key without a usable symbol
// answers false and leaves no trace in the maps.
bool Activities::addActivity(const Key& key, bool onStrip) {
  if (m_entries.count(key) != 0) return true;
  core::View& view = core::View::getInstance();
  const auto movie = view.getAssetsObj(ASSET);
  // The domain is asked first, so a missing symbol ends in the warning below; the cast also gives
  // null for a symbol that is not a movie clip.
  const auto clip =
      movie && movie->domain()->hasDefinition(key)
          ? std::dynamic_pointer_cast<platform::MovieClip>(view.getAssetsObject(ASSET, key))
          : nullptr;
  if (!clip) {
    platform::LogOutput::write("warn", "activity strip: no symbol for the key ", key, ": skipped");
    return false;
  }
  clip->setName(key);
  clip->gotoAndStop(kNormalFrame);
  clip->setButtonMode(true);
  // The frames swap their children on hover: the clip itself takes the pointer, so a press
  // never lands on a child that the hover has just replaced.
  clip->setMouseChildren(false);
  clip->setVisible(m_visible);
  platform::ListenerScope& hooks = m_hooks[key];
  hooks.listen(*clip, platform::MouseEvent::CLICK, [this, key](platform::Event&) {
    // The callback is copied, so it lasts through the call even if the call sets another one.
    if (const auto hook = m_onStart) hook(key);
  });
  // A raw pointer: a shared one inside the clip's own listener could keep the clip alive for good.
  hooks.listen(*clip, platform::MouseEvent::ROLL_OVER,
               [clip = clip.get()](platform::Event&) { clip->gotoAndStop(kOverFrame); });
  hooks.listen(*clip, platform::MouseEvent::ROLL_OUT,
               [clip = clip.get()](platform::Event&) { clip->gotoAndStop(kNormalFrame); });
  m_keys.push_back(key);
  ActivityEntry& entry = m_entries[key];
  entry.type = key;
  entry.mc = clip;
  m_onStrip[key] = onStrip;
  if (onStrip) m_strip->addChild(clip);
  placeButtons();
  return true;
}

// Takes the clip off whatever parent holds it, strip or window row, and lets go of timer and hover
// text while the entry still exists. `m_effects` is left alone, so a key opened again still sorts
// among those with records.
void Activities::removeActivity(const Key& key) {
  const auto found = m_entries.find(key);
  if (found != m_entries.end()) {
    ActivityEntry& entry = found->second;
    if (entry.mc->parent()) entry.mc->parent()->removeChild(entry.mc);
    if (entry.downTimer) entry.downTimer->clear();
    if (m_tip != nullptr && entry.hasTip) m_tip->removeTarget(entry.mc);
    m_hooks.erase(key);
    m_entries.erase(found);
    m_onStrip.erase(key);
    std::erase(m_keys, key);
  }
  placeButtons();
}

// Signs are independent: with "a" on and "b" off the key glows, and it goes dark only when both
// are off.
bool Activities::effectOn(const Key& key) const {
  const auto records = m_effects.find(key);
  if (records == m_effects.end()) return false;
  return std::any_of(records->second.begin(), records->second.end(),
                     [](const auto& record) { return record.second; });
}

bool Activities::hasEffectRecords(const Key& key) const {
  const auto records = m_effects.find(key);
  return records != m_effects.end() && !records->second.empty();
}

// The record is written before the key is looked up, so a sign set for a key that is not open is
// remembered.
void Activities::visibleBtnEffect(const Key& key, const std::string& sign, bool on) {
  auto& records = m_effects[key];
  const auto record = std::find_if(records.begin(), records.end(),
                                   [&sign](const auto& held) { return held.first == sign; });
  if (record != records.end()) {
    record->second = on;
  } else {
    records.emplace_back(sign, on);
  }
  const auto found = m_entries.find(key);
  if (found != m_entries.end()) showEffect(found->second);
}

// The glow is made at the first time it is needed and afterwards only shown or hidden. As a child
// of the clip it moves and leaves with it.
void Activities::showEffect(ActivityEntry& entry) {
  if (effectOn(entry.type)) {
    if (!entry.buttonEffect && m_makeEffect) {
      entry.buttonEffect = m_makeEffect();
      if (entry.buttonEffect) {
        entry.buttonEffect->setX(kEffectX);
        entry.buttonEffect->setY(kEffectY);
        entry.buttonEffect->setScaleY(kEffectScaleY);
        entry.mc->addChild(entry.buttonEffect);
      }
    }
    if (entry.buttonEffect) entry.buttonEffect->setVisible(m_visible);
  } else if (entry.buttonEffect) {
    entry.buttonEffect->setVisible(false);
  }
}

// The text is stored even without a tip object, but `hasTip` turns true only once the clip is
// registered, and `removeActivity` relies on that.
void Activities::activityTip(const Key& key, const std::string& text) {
  const auto found = m_entries.find(key);
  if (found == m_entries.end()) return;
  ActivityEntry& entry = found->second;
  entry.tip = text;
  if (m_tip == nullptr) return;
  auto field = std::make_shared<platform::TextField>();
  platform::TextFormat format;
  format.font = core::FontUtils::GAME_FONT;
  format.color = 0xFFFFFF;
  format.leading = kTipLeading;
  field->setDefaultTextFormat(format);
  field->setAutoSize(platform::TextFieldAutoSize::Left);
  field->setHtmlText(text);
  m_tip->addTarget(entry.mc, platform::DisplayObjectPtr(field));
  entry.hasTip = true;
}

void Activities::activityTimer(const Key& key, const ActivityTimerSettings& settings) {
  const auto found = m_entries.find(key);
  if (found == m_entries.end()) return;
  ActivityEntry& entry = found->second;
  if (!entry.downTimer) {
    entry.downTimer = std::make_shared<ActivityDownTimer>(m_loop);
    entry.downTimer->Instance()->setX(kTimerX);
    entry.downTimer->Instance()->setY(kTimerY);
    entry.downTimer->Instance()->setVisible(false);
    // `m_onDownTimeEnd` is read when the countdown ends, so a callback set after the timer was
    // made is used too.
    entry.downTimer->onDownTimeEnd = [this](const Key& reported) {
      if (const auto hook = m_onDownTimeEnd) hook(reported);
    };
    entry.mc->addChild(entry.downTimer->Instance());
  }
  ActivityDownTimer& timer = *entry.downTimer;
  // The settings are written before `setDownTimer`, so the new countdown starts with them and not
  // with those of the last one.
  timer.isShowBtn = settings.showBtn;
  timer.startTimerColor = settings.startTimerColor;
  timer.endTimerColor = settings.endTimerColor;
  timer.endTimerStr = settings.endTimerStr;
  timer.mcType = settings.sendType;
  timer.setDownTimer(settings.timer);
}

void Activities::setActivityNum(const Key& key, std::int64_t number) {
  const auto found = m_entries.find(key);
  if (found == m_entries.end()) return;
  const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      found->second.mc->getChildByName("_Num"));
  // Not every clip need carry a `_Num` holder with a `_Count` field; without them the number is
  // dropped.
  if (!holder) return;
  if (const auto count =
          std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("_Count")))
    count->setText(std::to_string(number));
}

// With no clip offset and a `maxWidth` of 1400, a stage 1200 wide puts the strip at 1200 - 217 =
// 983; one 700 wide would give 483 and is held at 583. Off the stage nothing changes.
void Activities::reposition(double minWidth, double, double maxWidth, double,
                            platform::Point clip) {
  const platform::Stage* stage = m_strip->stage();
  if (stage == nullptr) return;
  const double width = stage->stageWidth();
  m_strip->setX(std::max(kLeftmost - clip.x, std::min(maxWidth, width) - kRightGap));
  m_width = std::max(minWidth, std::min(maxWidth, width)) - clip.x;
  if (m_placed) placeButtons();
}

// Orders the strip keys, then places them. Keys missing from the sort list come first in opening
// order, then listed keys without effect records, then those with records, both in reverse list
// order. With the list A, B, C, records for B and an unlisted X, the result is X, C, A, B. Records
// count even when off, so a glow going out moves no button.
void Activities::placeButtons() {
  m_placed = true;
  std::vector<Key> rest;
  for (const Key& key : m_keys) {
    if (m_onStrip[key]) rest.push_back(key);
  }
  std::vector<Key> plain;
  std::vector<Key> withEffects;
  const auto& order = hud::FunctionType::SortActivites();
  for (auto scanned = order.rbegin(); scanned != order.rend(); ++scanned) {
    const auto at = std::find(rest.begin(), rest.end(), *scanned);
    if (at == rest.end()) continue;
    (hasEffectRecords(*at) ? withEffects : plain).push_back(*at);
    // Erased last, since `at` points into `rest`; a key listed twice is not found the second time.
    rest.erase(at);
  }
  rest.insert(rest.end(), plain.begin(), plain.end());
  rest.insert(rest.end(), withEffects.begin(), withEffects.end());
  // A width of 1000 gives 10 - 3 = 7 per row and 1200 gives 9, cut to 8. Before the first
  // `reposition` the width is 0 and the result is 2.
  const int perRow =
      std::clamp(static_cast<int>(std::floor(m_width / 100)) - 3, kMinPerRow, kMaxPerRow);
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const int slot = static_cast<int>(i);
    const auto& mc = m_entries.at(rest[i]).mc;
    // With 7 per row, slot 8 is column 1 of row 1: x = -67, y = 82.
    mc->setX(SLOT_WIDTH * (slot % perRow));
    mc->setY(SLOT_HEIGHT * (slot / perRow));
  }
}

// `hasEff` follows the first sign recorded, not any sign as `effectOn` does. The returned map is
// the live one and changes with later openings and removals.
const IActivities::Entries& Activities::addActivityData() {
  for (auto& [key, entry] : m_entries) {
    const auto records = m_effects.find(key);
    entry.hasEff =
        records != m_effects.end() && !records->second.empty() && records->second.front().second;
  }
  return m_entries;
}

// The pointer holds until that key is removed; opening or removing other keys does not move a map
// entry.
const ActivityEntry* Activities::entry(const Key& key) const {
  const auto found = m_entries.find(key);
  return found != m_entries.end() ? &found->second : nullptr;
}

// Stops the countdowns and unhooks the clips, but keeps the entries and their places; the clips no
// longer react to the pointer afterwards.
void Activities::clear() {
  for (auto& [key, entry] : m_entries) {
    if (entry.downTimer) entry.downTimer->clear();
  }
  m_hooks.clear();
}

}  // namespace activity
