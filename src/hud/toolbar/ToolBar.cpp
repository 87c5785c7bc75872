/*
 * Lays out the HUD pieces on one sprite and turns taps on them into named events. The constructor
 * builds the pieces and notes in m_anchored which screen edges they keep to; attach adds the
 * function bar and the queue row to that list, and reposition works through it. init connects the
 * clicks to raise, which looks the event up in m_callbacks. Folding runs from
 * setFunctionBarVisible through snapshot and the tweens to endFold: m_barShown holds the state
 * being moved to, and m_folding refuses further changes until the end. updateQueue builds the
 * labels that updateQueueTime then ticks.
 */
#include "hud/toolbar/ToolBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "core/mvc/window/View.h"
#include "hud/FunctionType.h"
#include "hud/functionlink/FunctionLinkLabel.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/functionopen/HeLuoMini.h"
#include "hud/guide/Guide.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/render/DrawToBitmap.h"
#include "platform/text/TextField.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "shell/tip/ITip.h"
#include "ui/ChatField.h"

namespace hud {

namespace {

// Design places on the 800 × 480 stage.
constexpr platform::Point kRoleHead{12, 0};
constexpr platform::Point kChatBtn{38, 435};
constexpr platform::Point kBigBtn{759, 435};
constexpr platform::Point kQuestTraceBtn{712, 5};
constexpr platform::Point kActivitiesBtn{612, 1};
constexpr platform::Point kQueueRow{85, 424};
constexpr platform::Point kFunctionBar{-130, 398};
// The friend bubble's place from the friend button's top right corner.
constexpr platform::Point kFriendBubble{-14, -6};
// The family bubble's place from the family button's top left corner.
constexpr platform::Point kFactionBubble{-7, -6};
constexpr platform::Point kOtherBar{735, 209};
constexpr platform::Point kHeLuo{537, 115};
constexpr platform::Point kExpBar{0, 466};
// The chat line stands this far above the chat button after a relayout, and this far above
// its top edge once chat lines arrive.
constexpr double kChatLineAbove = 100;
constexpr double kChatLineGap = 10;
constexpr double kChatLineWidth = 640;
constexpr double kOpenRotation = 135;
// Folding and unfolding move snapshots of both bars this long.
constexpr double kFoldMs = 500;
constexpr int kBarSnapshotWidth = 858;
constexpr int kBarSnapshotHeight = 118;
constexpr int kOtherBarSnapshotWidth = 88;
constexpr int kOtherBarSnapshotHeight = 220;
// The role head's texts: where the row starts and the gaps after a text and before the button.
constexpr double kRoleTextX = 71;
constexpr double kRoleTextGap = 10;
constexpr double kBuyPowerGap = 3;

// Links of the chat line that reach the view, by the start of their text.
constexpr const char* kLinkKinds[] = {"Player", "Item", "Pet", "PlayReport"};

// The one decimal of a percentage, without a zero decimal.
std::string percentText(double percent) {
  char text[32];
  if (percent == std::floor(percent)) {
    std::snprintf(text, sizeof text, "%.0f", percent);
  } else {
    std::snprintf(text, sizeof text, "%.1f", percent);
  }
  return text;
}

bool within(const platform::EventDispatcher* target,
            const platform::DisplayObjectContainerPtr& box) {
  const auto* object = dynamic_cast<const platform::DisplayObject*>(target);
  return object != nullptr && (object == box.get() || box->contains(object));
}

// A tutorial arrow sits in the normal picture of one of the bar's buttons.
bool arrowInBar(const FunctionBar& bar) {
  // The guide is looked up only among the direct children of the button's up state; a button that
  // is missing from the bar or has another kind of picture is passed over.
  for (const std::string& name : FunctionType::FullList()) {
    const auto button = std::dynamic_pointer_cast<platform::SimpleButton>(bar.getChild("_" + name));
    const auto normal =
        button ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(button->upState())
               : nullptr;
    if (normal && normal->getChildByName(Guide::NAME)) return true;
  }
  return false;
}

}  // namespace

ToolBar::ToolBar() {
  m_roleHead = symbol("RoleHead");
  m_chatBtn = symbol("ChatBtn");
  m_bigBtn = symbol("BigBtn");
  m_questTraceBtn = symbol("QuestTraceBtn");
  m_activitiesBtn = symbol("HuoDongBtn");
  m_otherBar = symbol("OtherBar");
  m_friendBubble = symbol("FriendMsg");
  m_factionBubble = symbol("FriendMsg");
  m_expBar = symbol("ExpBar");
  m_heLuo = std::make_shared<HeLuoMini>();
  m_heLuo->content()->setVisible(false);
  m_chatBtn->setName("_ChatBtn");
  m_bigBtn->setName("_FunctionBarBtn");
  m_questTraceBtn->setName("_QuestTraceBtn");
  m_activitiesBtn->setName("_ActivitiesBtn");
  // The two flags are right and bottom: a set flag lets reposition move that axis with the screen
  // edge, an unset one leaves it alone. The role head is not listed, so reposition does not move
  // it.
  m_anchored = {
      {m_heLuo->content(), kHeLuo.x, kHeLuo.y, true, false},
      {m_bigBtn, kBigBtn.x, kBigBtn.y, true, true},
      {m_chatBtn, kChatBtn.x, kChatBtn.y, false, true},
      {m_otherBar, kOtherBar.x, kOtherBar.y, true, true},
      {m_questTraceBtn, kQuestTraceBtn.x, kQuestTraceBtn.y, true, false},
      {m_activitiesBtn, kActivitiesBtn.x, kActivitiesBtn.y, true, false},
      {m_expBar, kExpBar.x, kExpBar.y, false, true},
  };
  addChild(m_expBar);
  m_roleHead->setX(kRoleHead.x);
  m_roleHead->setY(kRoleHead.y);
  for (const auto& element :
       {platform::DisplayObjectPtr(m_roleHead), platform::DisplayObjectPtr(m_chatBtn),
        platform::DisplayObjectPtr(m_activitiesBtn), platform::DisplayObjectPtr(m_questTraceBtn),
        platform::DisplayObjectPtr(m_otherBar), platform::DisplayObjectPtr(m_heLuo->content()),
        platform::DisplayObjectPtr(m_bigBtn)}) {
    addChild(element);
  }
  for (const Anchored& anchored : m_anchored) {
    // The experience bar keeps the place its symbol came with until the first reposition on a
    // stage sets its y.
    if (anchored.element == m_expBar) continue;
    anchored.element->setX(anchored.x);
    anchored.element->setY(anchored.y);
  }
  m_chatLine = std::make_shared<ui::ChatField>(kChatLineWidth, 20, nullptr, 2, 0xFFFFFF, 0, 16);
  m_chatLine->setY(m_chatBtn->y() - kChatLineAbove);
  addChild(m_chatLine);
  m_listeners.listen<platform::TextEvent>(
      *m_chatLine, platform::TextEvent::LINK, [this](platform::TextEvent& event) {
        const std::string& text = event.text;
        const bool known = std::any_of(std::begin(kLinkKinds), std::end(kLinkKinds),
                                       [&](const char* kind) { return text.rfind(kind, 0) == 0; });
        if (known && m_onTextLink) m_onTextLink(text);
      });
}

ToolBar::~ToolBar() = default;

// shared_from_this needs a shared_ptr that already owns the toolbar, so this cannot be called from
// the constructor.
platform::DisplayObjectContainerPtr ToolBar::content() const {
  return std::const_pointer_cast<ToolBar>(
      std::static_pointer_cast<const ToolBar>(shared_from_this()));
}

// Throws when the symbol is missing or is no container, so a constructed toolbar has its pieces
// and the other methods use them without a null check.
platform::DisplayObjectContainerPtr ToolBar::symbol(const std::string& name) const {
  auto object = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      core::View::getInstance().getAssetsObject(ASSET, name));
  if (!object) throw std::runtime_error("名称为：" + name + " 的影片剪辑不存在！");
  return object;
}

// Null when the child is missing or is no text field, which callers take as nothing to update. The
// pointer does not own the field: piece must keep holding it while it is in use.
platform::TextField* ToolBar::textOf(const platform::DisplayObjectContainerPtr& piece,
                                     const std::string& name) {
  return dynamic_cast<platform::TextField*>(piece->getChildByName(name).get());
}

platform::DisplayObjectPtr ToolBar::required(const platform::DisplayObjectContainerPtr& piece,
                                             const std::string& name) const {
  auto child = piece->getChildByName(name);
  if (!child) throw std::runtime_error("名称为：" + name + " 的影片剪辑不存在！");
  return child;
}

// A later callback for the same event replaces the earlier one. Since raise searches the map at
// each tap, this may be called before or after init.
void ToolBar::on(const std::string& event, Callback callback) {
  m_callbacks[event] = std::move(callback);
}

void ToolBar::raise(const std::string& event) const {
  const auto found = m_callbacks.find(event);
  if (found != m_callbacks.end() && found->second) found->second();
}

void ToolBar::init() {
  for (const char* name : {"_Ingot", "_Coins", "_Power"}) {
    // Left auto-size makes the field as wide as its text, and layoutRoleHead places the next piece
    // from that width.
    if (auto* text = textOf(m_roleHead, name)) text->setAutoSize(platform::TextFieldAutoSize::Left);
  }
  for (const char* name : {"_Ingot", "_Coins"}) {
    if (auto* text = textOf(m_roleHead, name)) text->setSelectable(false);
  }
  // Every control of the role head and the other bar raises its name without the "_".
  const std::pair<platform::DisplayObjectContainerPtr, std::vector<std::string>> clickLists[] = {
      {m_roleHead, {"BuyPower", "Head"}}, {m_otherBar, {"SystemBtn", "WorldBtn", "Mail"}}};
  for (const auto& [piece, names] : clickLists) {
    for (const std::string& name : names) {
      const auto control = required(piece, "_" + name);
      m_listeners.listen(*control, platform::MouseEvent::CLICK,
                         [this, name](platform::Event&) { raise(name); });
    }
  }
  layoutRoleHead();
  m_friendBubble->setVisible(false);
  m_factionBubble->setVisible(false);
  m_heLuo->onShow([this] { raise("HeLuo"); });
  // Passes m_tip on as it is at this moment, so the tip has to be set before init for the panel to
  // receive it here.
  m_heLuo->tip(m_tip);
  const std::pair<platform::DisplayObjectContainerPtr, std::string> phoneButtons[] = {
      {m_chatBtn, "ChatBtn"},
      {m_questTraceBtn, "QuestTraceBtn"},
      {m_activitiesBtn, "ActivitiesBtn"}};
  for (const auto& [button, name] : phoneButtons) {
    m_listeners.listen(*button, platform::MouseEvent::CLICK,
                       [this, name = name](platform::Event&) { raise(name); });
  }
  m_listeners.listen(*m_bigBtn, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { setFunctionBarVisible(!functionBarVisible()); });
  const auto listenStage = [this] {
    m_listeners.listen(*stage(), platform::MouseEvent::CLICK,
                       [this](platform::Event& event) { onStageClick(event); });
  };
  if (stage() != nullptr) {
    listenStage();
  } else {
    // Without a stage yet, the click listener has to wait for one. The waiting handler removes
    // itself, but its id exists only once listen has returned, so both sides share it through this
    // pointer.
    auto added = std::make_shared<platform::ListenerId>();
    *added = m_listeners.listen(*this, platform::Event::ADDED_TO_STAGE,
                                [this, listenStage, added](platform::Event&) {
                                  m_listeners.remove(*added);
                                  listenStage();
                                });
  }
}

// Places the row from left to right, each piece after the measured width of the one before. With
// texts 30, 40 and 50 wide, ingot stands at 71, coins at 111, power at 161 and the buy button at
// 214. It has to run again after a text changes; if one of the three texts is missing, nothing
// moves.
void ToolBar::layoutRoleHead() {
  auto* ingot = textOf(m_roleHead, "_Ingot");
  auto* coins = textOf(m_roleHead, "_Coins");
  auto* power = textOf(m_roleHead, "_Power");
  if (ingot == nullptr || coins == nullptr || power == nullptr) return;
  ingot->setX(kRoleTextX);
  coins->setX(ingot->x() + ingot->width() + kRoleTextGap);
  power->setX(coins->x() + coins->width() + kRoleTextGap);
  const std::pair<const char*, platform::TextField*> icons[] = {
      {"_goldIcon", ingot}, {"_moneyIcon", coins}, {"_PowerIcon", power}};
  for (const auto& [name, text] : icons) {
    if (const auto icon = m_roleHead->getChildByName(name)) icon->setX(text->x());
  }
  if (const auto buy = m_roleHead->getChildByName("_BuyPower")) {
    buy->setX(power->x() + power->width() + kBuyPowerGap);
  }
}

void ToolBar::setLevel(int level) {
  if (auto* text = textOf(m_roleHead, "_Level")) text->setText(std::to_string(level));
}

void ToolBar::setIngot(long long ingot) {
  if (auto* text = textOf(m_roleHead, "_Ingot")) text->setText(std::to_string(ingot));
  layoutRoleHead();
}

void ToolBar::setCoins(long long coins) {
  if (auto* text = textOf(m_roleHead, "_Coins")) text->setText(std::to_string(coins));
  layoutRoleHead();
}

void ToolBar::power(long long current, long long limit) {
  if (auto* text = textOf(m_roleHead, "_Power")) {
    text->setText(std::to_string(current) + "/" + std::to_string(limit));
  }
  setPowerVisible(current < BUY_POWER_BELOW);
  layoutRoleHead();
}

void ToolBar::setPowerVisible(bool visible) {
  if (const auto buy = m_roleHead->getChildByName("_BuyPower")) buy->setVisible(visible);
}

void ToolBar::updateExperience(long long exp, long long max) {
  const auto fill = m_expBar->getChildByName("_expBar");
  if (!fill) return;
  // Above max the fill is held at full width and the tip keeps its last text. A max of 0 with a
  // positive exp also ends here.
  if (exp > max) {
    fill->setWidth(EXP_BAR_WIDTH);
    return;
  }
  const double fraction = max == 0 ? 0 : static_cast<double>(exp) / static_cast<double>(max);
  fill->setWidth(EXP_BAR_WIDTH * fraction);
  // Rounds down to one decimal: 1 of 3 gives floor(333.3) / 10 = 33.3, and 9999 of 10000 reads
  // 99.9, not 100.
  const double percent = std::floor(1000 * fraction) / 10;
  m_expText = std::to_string(exp) + "/" + std::to_string(max) + " (" + percentText(percent) + "%)";
  if (m_tip != nullptr) m_tip->addTarget(m_expBar, m_expText);
}

void ToolBar::setRoleHeadVisible(bool visible) { m_roleHead->setVisible(visible); }

bool ToolBar::roleHeadVisible() const { return m_roleHead->visible(); }

void ToolBar::attach(const std::shared_ptr<FunctionBar>& bar, const platform::SpritePtr& queueRow) {
  m_functionBar = bar;
  m_queueRow = queueRow;
  const platform::DisplayObjectPtr barContent = bar->content();
  // Both stand below the goal-chain panel, the queue row under the bar; the queue row keeps to
  // the left edge, the bar to the right one.
  const Anchored placed[] = {
      {queueRow, kQueueRow.x, kQueueRow.y, false, true},
      {barContent, kFunctionBar.x, kFunctionBar.y, true, true},
  };
  for (const Anchored& anchored : placed) {
    // The index is read afresh on each pass because the previous insert has moved the panel up by
    // one.
    addChildAt(anchored.element, getChildIndex(m_heLuo->content()));
    anchored.element->setX(anchored.x);
    anchored.element->setY(anchored.y);
    m_anchored.push_back(anchored);
  }
  barContent->setVisible(m_barShown);
  queueRow->setVisible(m_functionLinkFlag && !m_barShown);
  for (const std::string& name : FunctionType::FullList()) {
    if (const auto button = bar->getChild("_" + name)) {
      m_listeners.listen(*button, platform::MouseEvent::CLICK,
                         [this, name](platform::Event&) { raise(name); });
    }
  }
}

platform::Point ToolBar::getFunctionPoint(const std::string& name) const {
  return m_functionBar ? m_functionBar->getPointByType(name) : platform::Point{};
}

// Swaps the bars for moving snapshots and returns at once; endFold settles the real bars when the
// motion is over. functionBarVisible already reports the new state in between.
void ToolBar::setFunctionBarVisible(bool visible) {
  // Stands before the early return so that the panel follows each request, even one the bar
  // ignores because it is moving or already there.
  m_heLuo->content()->setVisible(!visible && m_heLuoWanted);
  if (m_barShown == visible || m_folding) return;
  m_barShown = visible;
  const platform::DisplayObjectPtr bar = m_functionBar ? m_functionBar->content() : nullptr;
  m_otherBar->setVisible(visible);
  if (bar) bar->setVisible(visible);
  m_chatBtn->setVisible(!visible);
  m_chatLine->setVisible(!visible);
  setFunctionLinkVisible(false);
  const platform::BitmapPtr otherShot =
      snapshot(m_otherBarShot, *m_otherBar, kOtherBarSnapshotWidth, kOtherBarSnapshotHeight);
  const platform::BitmapPtr barShot =
      bar ? snapshot(m_barShot, *bar, kBarSnapshotWidth, kBarSnapshotHeight) : nullptr;
  // From here until endFold the button takes no mouse input and the real bars are hidden, so only
  // their pictures are seen moving.
  m_folding = true;
  m_bigBtn->setMouseEnabled(false);
  m_otherBar->setVisible(false);
  if (bar) bar->setVisible(false);

  platform::Loop& loop = core::View::getInstance().stage()->loop();
  const auto tween = [&loop](platform::Tween::Setter setter, double from, double to) {
    return std::make_shared<platform::Tween>(loop, std::move(setter), platform::easing::none, from,
                                             to, kFoldMs, platform::Tween::Unit::Milliseconds);
  };
  const double otherY = m_otherBar->y();
  const double otherLow = otherY + m_otherBar->height();
  // Opening turns the button from 0 to 135 degrees and raises the other bar's picture by the bar's
  // height; closing runs the same values backwards. With the bar at y 209 and 200 high, the
  // picture goes from 409 to 209. The setters hold raw pointers, so the button and the snapshots
  // must outlive the tweens; members of the toolbar own them.
  m_foldTweens = {tween([button = m_bigBtn.get()](double r) { button->setRotation(r); },
                        visible ? 0 : kOpenRotation, visible ? kOpenRotation : 0),
                  tween([shot = otherShot.get()](double y) { shot->setY(y); },
                        visible ? otherLow : otherY, visible ? otherY : otherLow)};
  if (barShot) {
    const double barX = bar->x();
    const double barOut = barX + bar->width();
    m_foldTweens.push_back(tween([shot = barShot.get()](double x) { shot->setX(x); },
                                 visible ? barOut : barX, visible ? barX : barOut));
  }
  m_foldListeners.clear();
  // Index 1 is the other bar's tween, which exists with or without a function bar. The tweens
  // share one duration, so its end stands for the whole motion.
  m_foldListeners.listen(*m_foldTweens[1], platform::Tween::MOTION_FINISH,
                         [this](platform::Event&) { endFold(); });
}

// Creates the bitmap in the caller's slot on first use and keeps it for later folds. The pixels
// are drawn anew on each call, so the picture shows the bar as it is now.
platform::BitmapPtr ToolBar::snapshot(platform::BitmapPtr& shot, const platform::DisplayObject& bar,
                                      int width, int height) {
  if (!shot) shot = std::make_shared<platform::Bitmap>();
  auto pixels = std::make_shared<platform::BitmapData>(width, height, true, 0);
  platform::drawToBitmap(*pixels, bar);
  shot->setBitmapData(pixels);
  shot->setX(bar.x());
  shot->setY(bar.y());
  shot->setVisible(true);
  addChildAt(shot, getChildIndex(m_bigBtn));
  return shot;
}

void ToolBar::endFold() {
  m_folding = false;
  m_bigBtn->setMouseEnabled(true);
  m_otherBar->setVisible(m_barShown);
  if (m_functionBar) m_functionBar->content()->setVisible(m_barShown);
  // setFunctionBarVisible shows the chat button only for the folded bar, so the queue row comes
  // back after folding and stays hidden after unfolding.
  setFunctionLinkVisible(m_chatBtn->visible());
  for (const platform::BitmapPtr& shot : {m_otherBarShot, m_barShot}) {
    if (shot) shot->setVisible(false);
  }
}

bool ToolBar::functionBarVisible() const { return m_barShown; }

void ToolBar::updateHeLuo(const progress::HeLuoInfo& goal) { m_heLuo->update(goal); }

void ToolBar::visiableHeLuo(bool wanted) {
  m_heLuoWanted = wanted;
  m_heLuo->content()->setVisible(wanted && !m_barShown);
}

void ToolBar::onStageClick(platform::Event& event) {
  // The big button's own handler toggles the bar, so a tap on it is not handled again here. Taps
  // on the function bar's buttons are not excepted and fold it too.
  if (!m_barShown || m_folding || stage() == nullptr || within(event.target(), m_bigBtn)) return;
  if (m_functionBar && arrowInBar(*m_functionBar)) return;
  setFunctionBarVisible(false);
}

// Keeps a flagged piece at its design distance from the right or bottom edge, but not further left
// or up than its design place less the clip. For the big button at x 759 of 800, a usable width of
// 900 gives max(759, 900 - 41) = 859; a usable width of 700 with a clip of 50 gives max(709, 659)
// = 709. Off the stage it does nothing, so it has to be called again once the toolbar is on one.
void ToolBar::reposition(int width, int height, int maxWidth, int maxHeight, platform::Point clip) {
  const platform::Stage* shownOn = stage();
  if (shownOn == nullptr) return;
  const double usableWidth = std::min(maxWidth, shownOn->stageWidth());
  const double usableHeight = std::min(maxHeight, shownOn->stageHeight());
  for (const Anchored& anchored : m_anchored) {
    if (anchored.right) {
      anchored.element->setX(std::max(anchored.x - clip.x, usableWidth - (width - anchored.x)));
    }
    if (anchored.bottom) {
      anchored.element->setY(std::max(anchored.y - clip.y, usableHeight - (height - anchored.y)));
    }
  }
  m_chatLine->setY(m_chatBtn->y() - kChatLineAbove);
}

// Replaces the labels from scratch. Labels built before attach have no row to go into and stay off
// the screen until a later call builds new ones.
void ToolBar::updateQueue(std::vector<EventQueueDataPtr>& queues) {
  for (const auto& label : m_labels) {
    label->clear();
    if (const auto parent = label->content()->parent()) parent->removeChild(label->content());
  }
  m_labels.clear();
  if (m_queueRow) m_queueRow->setVisible(!queues.empty() && m_functionLinkFlag);
  std::stable_sort(queues.begin(), queues.end(),
                   [](const auto& a, const auto& b) { return a->sortIndex < b->sortIndex; });
  for (std::size_t i = 0; i < queues.size(); ++i) {
    const EventQueueDataPtr& queue = queues[i];
    auto label = std::make_shared<FunctionLinkLabel>();
    // The number counts labels that are not shown as well: with a busy queue sorted first, the
    // first label on show can be "queue1".
    label->content()->setName("queue" + std::to_string(i));
    // The callbacks are read when a label is tapped, so later setters reach every label.
    label->setOnLink([this](const std::string& target) {
      if (m_onShowQueueTargetUI) m_onShowQueueTargetUI(target);
    });
    label->setOnClick([this](int id) {
      if (m_onQueueBtnClick) m_onQueueBtnClick(id);
    });
    label->setOnOpen([this](int id) {
      if (m_onQueueOpenClick) m_onQueueOpenClick(id);
    });
    label->setData(queue);
    label->updateTime();
    if (m_queueRow && queue->Status() == EventQueueData::EM_QUEUE_FREE &&
        queue->EventType != EventQueueData::EM_QUEUE_CHESS) {
      m_queueRow->addChild(label->content());
    }
    // Labels left off the row are kept too, so that updateQueueTime reaches them.
    m_labels.push_back(std::move(label));
  }
  if (!m_queueRow) return;
  // Labels of one width overlap by a pixel.
  for (int k = 0; k < m_queueRow->numChildren(); ++k) {
    const auto shown = m_queueRow->getChildAt(k);
    shown->setX(k * (shown->width() - 1));
    shown->setY(0);
  }
}

void ToolBar::updateQueueTime() {
  for (const auto& label : m_labels) label->updateTime();
}

void ToolBar::setFunctionLinkVisible(bool visible) {
  // The flag is kept apart from the row: set before attach, it helps decide whether the row starts
  // visible, and updateQueue consults it at each rebuild.
  m_functionLinkFlag = visible;
  if (m_queueRow) m_queueRow->setVisible(visible);
}

// Reports the row itself, not the flag: false before attach, and false after an updateQueue
// without queues even if the flag is set.
bool ToolBar::functionLinkVisible() const { return m_queueRow && m_queueRow->visible(); }

void ToolBar::setVisibleWorldBtn(bool visible) {
  if (const auto world = m_otherBar->getChildByName("_WorldBtn")) world->setVisible(visible);
}

void ToolBar::setVisibleActivitiesBtn(bool visible) { m_activitiesBtn->setVisible(visible); }

void ToolBar::setVisibleQuestTraceBtn(bool visible) { m_questTraceBtn->setVisible(visible); }

void ToolBar::updateDepthQuestTraceBtn() {
  // The order counts: the quest trace button goes up last and so ends above the activities button.
  setChildIndex(m_activitiesBtn, numChildren() - 1);
  setChildIndex(m_questTraceBtn, numChildren() - 1);
}

void ToolBar::renderChannelChatMsg(
    const std::optional<std::vector<std::optional<std::string>>>& lines) {
  if (lines) m_chatLine->setMultiText(*lines);
  m_chatLine->setY(m_chatBtn->y() - m_chatBtn->height() / 2 - m_chatLine->height() - kChatLineGap);
}

platform::DisplayObjectPtr ToolBar::chatTextToolBar() const { return m_chatLine; }

void ToolBar::setFactionBubble(bool visible) {
  const auto button =
      m_functionBar ? m_functionBar->getChild(std::string("_") + FunctionType::Faction) : nullptr;
  // A hidden or absent button takes the bubble away, and the wish is not kept: if the button
  // appears later, the caller has to ask again.
  if (!visible || !button || !button->visible()) {
    if (const auto parent = m_factionBubble->parent()) parent->removeChild(m_factionBubble);
    return;
  }
  // Over the button, as the friend bubble stands: the design height would put it below the
  // screen.
  m_factionBubble->setX(button->x() + kFactionBubble.x);
  m_factionBubble->setY(button->y() + kFactionBubble.y);
  m_factionBubble->setVisible(true);
  // As a child of the bar's content the bubble hides with the bar and needs no anchor of its own
  // in reposition.
  m_functionBar->content()->addChild(m_factionBubble);
}

void ToolBar::setFriendBubble(bool visible) {
  const auto button =
      m_functionBar ? m_functionBar->getChild(std::string("_") + FunctionType::Friend) : nullptr;
  if (!visible || !button || !button->visible()) {
    if (const auto parent = m_friendBubble->parent()) parent->removeChild(m_friendBubble);
    return;
  }
  const auto bar = m_functionBar->content();
  // Counted from the button's right edge: with the button at x 100 and 60 wide, the bubble goes to
  // 146.
  m_friendBubble->setX(button->x() + button->width() + kFriendBubble.x);
  m_friendBubble->setY(button->y() + kFriendBubble.y);
  m_friendBubble->setVisible(true);
  bar->addChild(m_friendBubble);
}

}  // namespace hud
