/*
 * Wires the symbol's parts in configBaseUI, then shows what it is handed: updateCurrInfo writes
 * the numbers, updateMonsterList and showTrueModel refill the slots, and tick animates them.
 * m_shown points into the fixed array m_slots, so its pointers stay valid, and clearShownSlots
 * empties it before each refill. When the layer changes, updateCurrInfo has to come before
 * updateMonsterList: the new number lowers m_showingRuYan, and while that is up the list is
 * ignored. Clicks and the end of a scroll call copies of the callbacks, as a callback may itself
 * lead to clear, which empties the members.
 */
#include "timedevent/MengYan.h"

#include <algorithm>
#include <cmath>

#include "core/mvc/window/View.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/TimeFormat.h"
#include "launcher/Config.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawToBitmap.h"
#include "platform/text/TextField.h"
#include "scene/IFrameSprite.h"
#include "scene/IMapInstance.h"
#include "scene/MapStatic.h"
#include "scene/PaoPao.h"
#include "ui/SymbolParts.h"

namespace timedevent {

namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Event;
using platform::MouseEvent;
using platform::MovieClip;

platform::Loop& loop() { return core::View::getInstance().stage()->loop(); }

// The new layer takes the index of at and pushes it up by one, so it lies directly beneath it. at
// has to be a direct child of parent, since its index is looked up there.
platform::SpritePtr newLayer(DisplayObjectContainer& parent, const platform::DisplayObjectPtr& at) {
  auto layer = std::make_shared<platform::Sprite>();
  parent.addChildAt(layer, parent.getChildIndex(at));
  return layer;
}

std::string slotName(int pos) { return "_pos" + std::to_string(pos); }

}  // namespace

MengYan::MengYan() { setSpriteInstance("Win", ASSET); }

MengYan::~MengYan() { clear(); }

void MengYan::configBaseUI() {
  Instance()->setScaleX(launcher::Config::MapScaleX());
  Instance()->setScaleY(launcher::Config::MapScaleY());
  DisplayObjectContainer& root = *Instance();
  // The layer takes slot 0's place in the stacking order before the loop moves the clips into it;
  // later slots then lie above earlier ones.
  m_monsterLayer = newLayer(root, ui::requirePart(*this, slotName(0)));
  for (int pos = 0; pos < MengYanData::MAX_MONSTER_COUNT; ++pos) {
    Slot& slot = m_slots[pos];
    slot.pos = pos;
    slot.clip = ui::requirePart<MovieClip>(*this, slotName(pos));
    const auto holder = ui::requirePart<DisplayObjectContainer>(*slot.clip, "_McMonster");
    // The symbol's own first child is taken out, so that it doesn't stand behind the figure
    // showFigure adds.
    if (holder->numChildren() > 0) holder->removeChildAt(0);
    // The figure lets the mouse through and the clip is no target itself; the name plate, a single
    // target as a whole, can still bring roll-overs and clicks to the clip's listeners.
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    slot.clip->setMouseEnabled(false);
    const auto name = ui::requirePart<DisplayObjectContainer>(*slot.clip, "_McName");
    name->setMouseChildren(false);
    m_listeners.listen(*slot.clip, MouseEvent::ROLL_OVER, [clip = slot.clip.get()](Event&) {
      clip->setFilters(std::vector<platform::BitmapFilterPtr>{core::FilterUtils::filter6()});
    });
    m_listeners.listen(*slot.clip, MouseEvent::ROLL_OUT,
                       [clip = slot.clip.get()](Event&) { clip->setFilters({}); });
    // The id is read at the click, not at wiring, because updateMonsterList gives the slot a new
    // one.
    m_listeners.listen(*slot.clip, MouseEvent::CLICK, [this, pos](Event&) {
      if (const auto click = m_onMonsterClick) click(m_slots[pos].pos, m_slots[pos].id);
    });
    m_monsterLayer->addChild(slot.clip);
    slot.clip->setVisible(false);
  }
  m_awardLayer = std::make_shared<platform::Sprite>();
  ui::placeInstead(*this, "_McAwardBox", m_awardLayer);
  ui::requirePart(*this, "_McPass")->setVisible(false);

  const auto toggle = ui::requirePart(*this, "_FunctionBarBtn");
  m_functionLayer = newLayer(root, toggle);
  for (std::size_t i = 0; i < FUNCTIONS.size(); ++i) {
    const auto button = ui::requirePart(*this, std::string("_Btn") + FUNCTIONS[i]);
    m_listeners.listen(*button, MouseEvent::CLICK, [this, i](Event&) {
      if (const auto fn = m_onFunctions[i]) fn();
    });
    m_functionLayer->addChild(button);
  }
  m_functionLayer->setVisible(false);
  m_listeners.listen(*toggle, MouseEvent::CLICK, [this](Event&) { toggleFunctionBar(); });

  // The table names members, not their present values, so a callback set or replaced later is the
  // one a click calls.
  const std::pair<const char*, Callback MengYan::*> buttons[] = {{"_ChatBtn", &MengYan::m_onShowChat},
                                                                 {"_btnCloseTop", &MengYan::m_onClose},
                                                                 {"_BtnRanking", &MengYan::m_onRanking},
                                                                 {"_BtnHelp", &MengYan::m_onHelp}};
  for (const auto& [child, callback] : buttons) {
    m_listeners.listen(*ui::requirePart(*this, child), MouseEvent::CLICK,
                       [this, callback = callback](Event&) {
                         // A copy: closing releases this layout.
                         if (const auto fn = this->*callback) fn();
                       });
  }
  m_bubble = std::make_shared<scene::PaoPao>();
}

// A name that is not in FUNCTIONS is ignored. The index found is the one the button's listener
// reads, so both depend on the same order.
void MengYan::setOnFunction(const std::string& name, Callback fn) {
  const auto it = std::find(FUNCTIONS.begin(), FUNCTIONS.end(), name);
  if (it != FUNCTIONS.end()) m_onFunctions[static_cast<std::size_t>(it - FUNCTIONS.begin())] = std::move(fn);
}

// Closing is immediate; opening slides the bar in from its own width to the right. With a home x
// of 0 and a width of 300 it runs from 300 to 0 in BAR_MS.
void MengYan::toggleFunctionBar() {
  if (m_functionLayer->visible()) {
    m_functionLayer->setVisible(false);
    return;
  }
  m_functionLayer->setVisible(true);
  const auto toggle = std::dynamic_pointer_cast<platform::InteractiveObject>(
      ui::requirePart(*this, "_FunctionBarBtn"));
  if (toggle) {
    // The toggle ignores the mouse for as long as the slide lasts: closing and reopening during it
    // would read the bar's x halfway as its home and leave the bar there.
    toggle->setMouseEnabled(false);
    m_barWait.clear();
    m_barWait.delay(loop(), [toggle] { toggle->setMouseEnabled(true); }, static_cast<int>(BAR_MS));
    m_barTurn = std::make_shared<platform::Tween>(
        loop(), [toggle](double degrees) { toggle->setRotation(degrees); }, platform::easing::none,
        0, 90, BAR_MS, platform::Tween::Unit::Milliseconds);
  }
  const double home = m_functionLayer->x();
  const auto layer = m_functionLayer;
  m_barTween = std::make_shared<platform::Tween>(
      loop(), [layer](double x) { layer->setX(x); }, platform::easing::none,
      home + m_functionLayer->width(), home, BAR_MS, platform::Tween::Unit::Milliseconds);
}

void MengYan::setText(const char* child, const std::string& text) const {
  ui::requirePart<platform::TextField>(*this, child)->setText(text);
}

void MengYan::clearShownSlots() {
  for (Slot* slot : m_shown) {
    if (!slot->figure) continue;
    const auto holder = ui::requirePart<DisplayObjectContainer>(*slot->clip, "_McMonster");
    // Only a real child can be removed, so a figure without content or with another parent is left
    // where it is; it is disposed of either way.
    if (const auto figure = slot->figure->content(); figure && figure->parent() == holder) {
      holder->removeChild(figure);
    }
    slot->figure->dispose(false);
    slot->figure.reset();
  }
  for (Slot& slot : m_slots) slot.clip->setVisible(false);
  m_shown.clear();
}

// Expects a slot emptied by clearShownSlots. Without a map instance the slot still shows its name
// but has no figure, which tick and clearShownSlots allow for.
void MengYan::showFigure(Slot& slot, const std::string& model, const std::string& name) {
  slot.clip->setVisible(true);
  if (const auto maps = scene::MapStatic::mapInstance()) {
    slot.figure = maps->frame();
    ui::requirePart<DisplayObjectContainer>(*slot.clip, "_McMonster")
        ->addChild(slot.figure->content());
    slot.figure->initUrl(model, scene::MapStatic::STAND);
  }
  const auto plate = ui::requirePart<DisplayObjectContainer>(*slot.clip, "_McName");
  ui::requirePart<platform::TextField>(*plate, "_Txt")->setText(name);
}

void MengYan::updateMonsterList(const std::vector<MengYanController::Monster>& list) {
  if (m_showingRuYan) return;
  clearShownSlots();
  for (const MengYanController::Monster& monster : list) {
    // A position outside the slots drops that monster alone; the rest of the list still shows.
    if (monster.pos < 0 || monster.pos >= MengYanData::MAX_MONSTER_COUNT) continue;
    Slot& slot = m_slots[monster.pos];
    slot.pos = monster.pos;
    slot.id = monster.id;
    showFigure(slot, monster.model, monster.name);
    slot.words = {monster.sayWords};
    slot.isTrue = false;
    m_shown.push_back(&slot);
  }
  m_everShown = true;
  // moveLayer and showPassed hide the layer, so a new list has to bring it back.
  m_monsterLayer->setVisible(true);
}

// The slot keeps its id, so a click still reports the monster last listed there. Its old words
// stay too, and isTrue is what keeps say from using them.
void MengYan::showTrueModel(int pos) {
  if (pos < 0 || pos >= MengYanData::MAX_MONSTER_COUNT) return;
  m_showingRuYan = true;
  clearShownSlots();
  Slot& slot = m_slots[pos];
  showFigure(slot, MengYanData::RU_YAN_MODEL, RU_YAN_NAME);
  slot.isTrue = true;
  m_shown = {&slot};
  m_everShown = true;
}

void MengYan::updateCurrInfo(const MengYanController::Infos& info) {
  setText("_TxtFame", std::to_string(info.fame));
  setText("_TxtTLZ", std::to_string(info.TLZ));
  setLayer(info.layer);
  setText("_TxtMoney", std::to_string(info.money));
  setText("_TxtRanking", std::to_string(info.rank));
}

// A number already shown is skipped, except -1, the value before any layer. At most two digits
// fit, so 120 shows as 99 and a negative layer as 0, while m_layer keeps the value given.
void MengYan::setLayer(int layer) {
  if (layer == m_layer && m_layer != -1) return;
  m_layer = layer;
  m_showingRuYan = false;
  const auto number = ui::requirePart<DisplayObjectContainer>(*this, "_McNum");
  const auto ten = ui::requirePart<MovieClip>(*number, "_Ten");
  const auto abit = ui::requirePart<MovieClip>(*number, "_Abit");
  const int shown = std::clamp(layer, 0, 99);
  // Frame n + 1 stands for digit n. Layer 7 hides the tens and puts frame 8 at x 10; layer 47 uses
  // frames 5 and 8, with the units moved to x 20.
  if (shown < 10) {
    ten->setVisible(false);
    abit->setX(10);
    abit->gotoAndStop(shown + 1);
    return;
  }
  ten->setVisible(true);
  ten->gotoAndStop(shown / 10 + 1);
  abit->setX(20);
  abit->gotoAndStop(shown % 10 + 1);
}

void MengYan::showPassed() {
  ui::requirePart(*this, "_McPass")->setVisible(true);
  m_monsterLayer->setVisible(false);
}

std::vector<int> MengYan::shownSlots() const {
  std::vector<int> list;
  for (const Slot* slot : m_shown) list.push_back(slot->pos);
  return list;
}

// m_endTimeSec is on the loop timer's scale: an end of 100 at 40500 ms leaves 100 - 40 = 60 s, and
// a passed end shows 0. The time left is written even off the stage, whereas figures and bubbles
// wait for the stage and for something to have been shown.
void MengYan::tick(int frameMs) {
  const std::int64_t left = std::max<std::int64_t>(0, m_endTimeSec - loop().getTimer() / 1000);
  setText("_TxtTimeLeft",
          core::TimeFormat::timeFormat1(static_cast<std::uint32_t>(std::min<std::int64_t>(left, UINT32_MAX))));
  if (Instance()->stage() == nullptr || !m_everShown) return;
  for (Slot* slot : m_shown) {
    if (slot->figure) slot->figure->pass(frameMs);
  }
  // Counts ticks, not time, so the pace of the bubbles follows the frame rate.
  if (++m_sayCount < sayDelay) return;
  m_sayCount = 0;
  say();
}

void MengYan::say() {
  if (m_shown.empty()) return;
  std::uniform_real_distribution<double> unit(0, 1);
  // unit draws from 0 up to but not including 1, so the truncated product is a valid index: with 3
  // slots shown, a draw of 0.7 gives 2.1 and so index 2.
  Slot& slot = *m_shown[static_cast<std::size_t>(unit(m_random) * static_cast<double>(m_shown.size()))];
  // A silent pick is not drawn again; this round passes without a bubble.
  if (slot.isTrue || slot.words.empty()) return;
  const std::string& words =
      slot.words[static_cast<std::size_t>(unit(m_random) * static_cast<double>(slot.words.size()))];
  m_bubble->say(words);
  m_bubble->content()->setX(BUBBLE_X);
  // addChild also takes the shared bubble off the previous speaker's plate.
  ui::requirePart<DisplayObjectContainer>(*slot.clip, "_McName")->addChild(m_bubble->content());
  m_lastSpeaker = slot.pos;
}

// Paints the background twice, one above the other, with the monsters on the half seen first, and
// slides to the bare half. For a height of 600, down starts at y -600 with the monsters in the
// lower half and ends at 0; up starts at 0 with them in the upper half and ends at -600.
void MengYan::moveLayer(bool down) {
  const auto background = ui::requirePart(*this, "_bg");
  const int width = static_cast<int>(std::ceil(background->width()));
  const int height = static_cast<int>(std::ceil(background->height()));
  if (!m_scroll) {
    // Sized by the first scroll and reused; the minimum of 1 avoids an empty bitmap when the
    // background measures 0.
    m_scroll = std::make_shared<platform::Bitmap>(
        std::make_shared<platform::BitmapData>(std::max(width, 1), std::max(2 * height, 1)));
  }
  platform::BitmapData& picture = *m_scroll->bitmapData();
  platform::Matrix lower;
  lower.ty = height;
  platform::drawToBitmap(picture, *background);
  platform::drawToBitmap(picture, *background, lower);
  platform::drawToBitmap(picture, *m_monsterLayer, down ? lower : platform::Matrix{});
  m_scroll->setY(down ? -height : 0);
  DisplayObjectContainer& root = *Instance();
  root.addChildAt(m_scroll, root.getChildIndex(m_monsterLayer) + 1);
  m_monsterLayer->setVisible(false);
  // The tween's setter holds its own reference, so a step still has a valid object after m_scroll
  // is reset.
  const auto scroll = m_scroll;
  m_scrollTween = std::make_shared<platform::Tween>(
      loop(), [scroll](double y) { scroll->setY(y); }, platform::easing::none, scroll->y(),
      down ? 0 : -height, SCROLL_MS, platform::Tween::Unit::Milliseconds);
  m_scrollTween->addEventListener(platform::Tween::MOTION_FINISH,
                                  [this](Event&) { onScrollEnd(); });
}

void MengYan::onScrollEnd() {
  if (m_scroll && m_scroll->parent() != nullptr) Instance()->removeChild(m_scroll);
  if (const auto done = m_onMoveLayerCom) done();
}

// Listeners, the wait and the tweens go first, so that no event or timed step meets a
// half-dismantled window. The destructor calls this again after an explicit call, so it has to
// bear a second run.
void MengYan::clear() {
  m_listeners.clear();
  m_barWait.clear();
  m_scrollTween.reset();
  m_barTween.reset();
  m_barTurn.reset();
  clearShownSlots();
  if (m_monsterLayer) {
    for (Slot& slot : m_slots) {
      if (slot.clip && slot.clip->parent() == m_monsterLayer) m_monsterLayer->removeChild(slot.clip);
    }
  }
  if (m_scroll && m_scroll->bitmapData()) m_scroll->bitmapData()->dispose();
  m_scroll.reset();
  if (m_bubble) m_bubble->clear();
  m_onClose = nullptr;
  m_onRanking = nullptr;
  m_onHelp = nullptr;
  m_onShowChat = nullptr;
  m_onMoveLayerCom = nullptr;
  m_onMonsterClick = nullptr;
  m_onFunctions = {};
  baseClear();
}

}  // namespace timedevent
