/*
 * Turns pending guide tips into arrow bubbles and keeps them in step with their targets.
 * triggerTip() empties the pending list through showTip(), which makes a bubble with GetTip() and
 * hands it to the code for its kind. That code ends in place(), or answers the kind to have the id
 * parked in one of three lists, which the showDelayTip functions run through retry(). Removal goes
 * through eraseArrow() and removeArrow(), so table entry, handlers and hover text go together. The
 * tables are keyed by guide id, and that id needs a row in GuidesType.
 */
#include "hud/guide/GuideView.h"

#include <algorithm>

#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/GlobalFunction.h"
#include "core/mvc/window/View.h"
#include "core/mvc/window/ViewNames.h"
#include "hud/EventQueueData.h"
#include "hud/GuideData.h"
#include "hud/GuidesType.h"
#include "hud/Mod_GuideTip.h"
#include "hud/functionlink/FunctionLinkLabel.h"
#include "hud/guide/GuideLR.h"
#include "hud/guide/GuideTB.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/ItemData.h"
#include "items/PackageView.h"
#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Point.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "role/RoleView.h"
#include "shell/tip/ITip.h"
#include "shell/tip/TipView.h"
#include "town/map/TownMapView.h"

namespace hud {

namespace {

using Row = GuidesType::GuidePtr;
using State = platform::SimpleButton::State;

// The bubble each direction takes; another direction gets the horizontal one, which leaves
// its arrow as drawn.
std::shared_ptr<IGuide> makeBubble(const std::string& dir) {
  if (dir == Guide::Top || dir == Guide::Bottom) return std::make_shared<GuideTB>();
  return std::make_shared<GuideLR>();
}

// Where an arrow stands on a target of that size: at the edge its direction points from.
platform::Point edgeOf(const std::string& dir, double width, double height) {
  // For a target 100 wide and 40 high, "left" gives (100, 20) and "top" gives (50, 40).
  if (dir == Guide::Left) return {width, height / 2};
  if (dir == Guide::Right) return {0, height / 2};
  if (dir == Guide::Top) return {width / 2, height};
  if (dir == Guide::Bottom) return {width / 2, 0};
  return {};
}

// The same for a button, whose arrow of direction "top" takes the row's offsets.
platform::Point buttonEdgeOf(const GuidesType::Guide& row, double width, double height) {
  if (row.dir == Guide::Top) {
    // An offset of -1 in the row means none and counts as 0. A button 60 by 30 with x -1 and y 4
    // gets (7, 9).
    return {width / 2 - 23 + (row.x != -1 ? row.x : 0), height - 25 + (row.y != -1 ? row.y : 0)};
  }
  if (row.dir == Guide::Bottom) return {width / 2 - 23, -18};
  return edgeOf(row.dir, width, height);
}

// The state picture of the button as a container, wrapping a picture that is none in one that
// takes no mouse input (in every state that shows it).
platform::DisplayObjectContainerPtr statePicture(platform::SimpleButton& button, State state) {
  const platform::DisplayObjectPtr picture = state == State::Down   ? button.downState()
                                             : state == State::Over ? button.overState()
                                                                    : button.upState();
  if (!picture) return nullptr;
  if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(picture)) {
    return container;
  }
  auto wrapper = std::make_shared<platform::Sprite>();
  wrapper->setMouseEnabled(false);
  wrapper->addChild(picture);
  // One picture may serve several states, so the wrapper replaces it in each state that used it.
  // On the next call the cast above finds the wrapper and no second one is made.
  if (button.upState() == picture) button.setUpState(wrapper);
  if (button.overState() == picture) button.setOverState(wrapper);
  if (button.downState() == picture) button.setDownState(wrapper);
  return wrapper;
}

// Tells whether the view holds a pane or a display object that is not null. Without one, the
// callers answer their kind, so the tip waits instead of searching for a control.
bool hasLayout(const core::SubView& view) {
  const core::SubView::Ui& ui = view.getControl();
  if (const auto* pane = std::get_if<std::shared_ptr<core::BaseSpritePane>>(&ui)) {
    return *pane != nullptr;
  }
  const auto* display = std::get_if<platform::DisplayObjectPtr>(&ui);
  return display != nullptr && *display != nullptr;
}

bool contains(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void erase(std::vector<int>& list, int id) {
  list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

// The button's events that move its arrow into the picture the button then shows.
struct StateMove {
  const char* event;
  State state;
};
// Both release and leaving bring the arrow back to the up picture.
constexpr StateMove kStateMoves[] = {
    {platform::MouseEvent::MOUSE_DOWN, State::Down},
    {platform::MouseEvent::MOUSE_OVER, State::Over},
    {platform::MouseEvent::MOUSE_UP, State::Up},
    {platform::MouseEvent::MOUSE_OUT, State::Up},
};

}  // namespace

GuideView::~GuideView() = default;

void GuideView::load(std::function<void()> callback) {
  m_loaded = std::move(callback);
  const auto run = [this] {
    // The copy keeps the running function alive if it calls load() itself and so replaces
    // m_loaded.
    const std::function<void()> loaded = m_loaded;
    if (loaded) loaded();
  };
  // With the movie already there, the callback runs before load() returns.
  if (_view->hasResource(Guide::ASSET)) {
    run();
    return;
  }
  loadAssets(Guide::ASSET, run, "", true, true);
}

void GuideView::triggerTip() {
  // Runs ahead of the empty check, so existing arrows are shown or hidden even when no tip is
  // pending.
  checkTipVisible();
  if (GuideData::idList().empty()) return;
  load([this] {
    // The list is read here, not before loading, so tips added in the meantime are handled too.
    std::vector<GuideData::Tip>& pending = GuideData::idList();
    while (!pending.empty()) {
      // Copied and popped before any work, so the entry is gone from the list whatever happens to
      // the tip.
      const GuideData::Tip tip = pending.back();
      pending.pop_back();
      // Any flag other than OPEN withdraws the tip, whether it is parked or already has an arrow.
      if (tip.FLAG != GuideData::OPEN) {
        delTip(tip.ID);
        continue;
      }
      // A tip opened again starts with its full number of tries.
      m_misses.erase(tip.ID);
      if (showTip(tip.ID) == DONE) continue;
      pushDelayTip(GuidesType::getGuideById(tip.ID)->tiptype, tip.ID);
      // The first failed attempt counts as well, so with MAX_TRIES at 30 a tip gives up on its
      // 29th failed retry.
      missed(tip.ID);
    }
  });
}

void GuideView::checkTipVisible() {
  const bool visible = _view->townMap()->inStage();
  for (const auto& kind : m_arrows) {
    for (const auto& [id, arrow] : kind) arrow->content()->setVisible(visible);
  }
}

int GuideView::showTip(int id) {
  const Row row = GuidesType::getGuideById(id);
  const int kind = row->tiptype;
  // A kind outside the range is answered with DONE before any arrow is made, which also keeps the
  // index into m_arrows valid.
  if (kind < GuidesType::UI || kind > GuidesType::Item) return DONE;
  // The arrow enters the table before its target is looked up. A parked tip therefore has an arrow
  // too, one without a parent, and each retry replaces it.
  const std::shared_ptr<IGuide> arrow = GetTip(kind, id);
  // closeNpcTip() and closeItemTip() find arrows by this logic id, which is the row's NPC or item
  // table id.
  arrow->setLogicid(row->tipid);
  arrow->setId(id);
  switch (kind) {
    case GuidesType::UI:
      return showWindowTip(id, arrow);
    case GuidesType::NPC:
      return showNpcTip(id, arrow);
    case GuidesType::Rect:
      place(arrow, id,
            {_structure->tipLayer(), static_cast<double>(row->x), static_cast<double>(row->y)});
      return DONE;
    case GuidesType::Item:
      return showItemTip(id, arrow);
    default:
      // A quest tip names no target: its arrow waits at the guide layer's origin.
      place(arrow, id, {_view->townMap()->guideLayer()});
      return DONE;
  }
}

int GuideView::showWindowTip(int id, const std::shared_ptr<IGuide>& arrow) {
  const Row row = GuidesType::getGuideById(id);
  // Id 0 takes its control from the event queue's current guide name and is looked up in the
  // toolbar's function link layer.
  if (id == 0) {
    row->ui = "toolbar";
    row->controlParent = "-1";
    row->control = EventQueueData::current_guid_name();
  }
  const std::shared_ptr<core::SubView> window = core::ViewNames::findOrTip(*_view, row->ui);
  // A window name that yields no view ends the tip: its arrow goes without a report, and DONE
  // keeps it from being parked. A window that merely has no layout yet is waited for.
  if (!window) {
    eraseArrow(GuidesType::UI, id, false);
    return DONE;
  }
  if (!hasLayout(*window)) return GuidesType::UI;
  platform::DisplayObjectPtr target;
  if (id == 0) {
    if (const auto& links = _view->toolbar()->functionLinkLayer()) {
      // A layer or link that is not there leaves the target null, which pointAt() answers with the
      // missing kind.
      target = links->getChildByName(row->control);
    }
  } else if (row->controlParent != "-1") {
    // A controlParent other than "-1" names a control of the window, and the target is then
    // searched for inside that one.
    const platform::DisplayObjectPtr parent = window->getControlByName(row->controlParent);
    if (!parent) return GuidesType::UI;
    target = core::GlobalFunction::getUI(row->control, parent);
  } else {
    target = window->getControlByName(row->control);
  }
  return pointAt(id, arrow, target, GuidesType::UI);
}

int GuideView::showNpcTip(int id, const std::shared_ptr<IGuide>& arrow) {
  const Row row = GuidesType::getGuideById(id);
  const auto town = _view->townMap();
  const platform::SpritePtr head = town->getNPCHeadIcon(row->tipid);
  if (!head) return GuidesType::NPC;
  const platform::SpritePtr& layer = town->guideLayer();
  // The head and the guide layer have different parents, so the head's origin goes through global
  // coordinates into those of the layer.
  platform::Point at = layer->globalToLocal(head->localToGlobal({0, 0}));
  if (row->dir == Guide::Left) at.x += 22;
  if (id == 1) {
    // The first tip's arrow itself walks to its NPC, once.
    m_handlers[id].listen(*arrow->content(), platform::MouseEvent::CLICK,
                          [this, id, npc = row->tipid](platform::Event&) {
                            m_handlers[id].clear();
                            _view->townMap()->moveToNPCAtId(npc);
                          });
  }
  place(arrow, id, {layer, at.x, at.y});
  return DONE;
}

int GuideView::showItemTip(int id, const std::shared_ptr<IGuide>& arrow) {
  const auto bag = _view->pack();
  if (!hasLayout(*bag)) return GuidesType::Item;
  // The slot counts from 0 and the bag's controls from 1, so slot 0 is "g1". A negative slot means
  // the item is not in the bag, and the tip is parked.
  const int slot = items::ItemData::getPacketItemByTableid(GuidesType::getGuideById(id)->tipid);
  if (slot < 0) return GuidesType::Item;
  return pointAt(id, arrow, bag->getControlByName("g" + std::to_string(slot + 1)),
                 GuidesType::Item);
}

int GuideView::pointAt(int id, const std::shared_ptr<IGuide>& arrow,
                       const platform::DisplayObjectPtr& target, int missing) {
  // Buttons are tried first because their arrow has to follow the state picture on show. A null
  // target fails both casts and ends as missing.
  if (const auto button = std::dynamic_pointer_cast<platform::SimpleButton>(target)) {
    pointAtButton(id, arrow, button);
    return DONE;
  }
  const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(target);
  if (!container) return missing;
  const Row row = GuidesType::getGuideById(id);
  // The size is read before place() adds the arrow to this same container.
  const platform::Point at = edgeOf(row->dir, container->width(), container->height());
  // An unlock mark takes its tap on the control two levels up.
  platform::DisplayObjectPtr tapped = container;
  if (row->control == "_McUnLock" && container->parent() && container->parent()->parent()) {
    tapped = container->parent()->parent();
  }
  m_handlers[id].listen(*tapped, platform::MouseEvent::CLICK, [this, id](platform::Event&) {
    m_handlers[id].clear();
    // delTip() does the reporting, since it erases the arrow with the report switched on.
    delTip(id);
  });
  place(arrow, id, {container, at.x, at.y});
  return DONE;
}

void GuideView::pointAtButton(int id, const std::shared_ptr<IGuide>& arrow,
                              const std::shared_ptr<platform::SimpleButton>& button) {
  arrow->setSpecialObj(button);
  const platform::DisplayObjectContainerPtr normal = statePicture(*button, State::Up);
  platform::ListenerScope& handlers = m_handlers[id];
  handlers.listen(*button, platform::MouseEvent::CLICK, [this, id](platform::Event&) {
    m_handlers[id].clear();
    delTip(id);
  });
  for (const StateMove& move : kStateMoves) {
    // The handler holds the bubble weakly, so it neither keeps a removed arrow alive nor puts one
    // back. The plain button pointer is the very object the handler listens on.
    handlers.listen(*button, move.event,
                    [shown = button.get(), bubble = std::weak_ptr<IGuide>(arrow),
                     state = move.state](platform::Event&) {
                      const auto guide = bubble.lock();
                      const auto picture = statePicture(*shown, state);
                      if (guide && picture) picture->addChild(guide->content());
                    });
  }
  if (!normal) return;
  const platform::Point at =
      buttonEdgeOf(*GuidesType::getGuideById(id), button->width(), button->height());
  place(arrow, id, {normal, at.x, at.y});
}

void GuideView::place(const std::shared_ptr<IGuide>& arrow, int id, const Target& target) {
  const Row row = GuidesType::getGuideById(id);
  arrow->setX(target.x);
  arrow->setY(target.y);
  // The direction goes first because GuideLR::setText() repeats setDir() with the stored one,
  // which settles the text's y for the final field height.
  arrow->setDir(row->dir);
  arrow->setText(row->text);
  target.container->addChild(arrow->content());
  // An arrow placed while the town is off the stage is hidden at once.
  checkTipVisible();
}

std::shared_ptr<IGuide> GuideView::GetTip(int kind, int id) {
  // The older arrow's handlers share the same id in m_handlers, so they must go before the new
  // arrow registers its own.
  eraseArrow(kind, id, false);
  std::shared_ptr<IGuide> arrow = makeBubble(GuidesType::getGuideById(id)->dir);
  _view->tipV()->tip().addTarget(arrow->content(), std::string(HOVER_TEXT));
  m_arrows[static_cast<std::size_t>(kind)][id] = arrow;
  return arrow;
}

std::shared_ptr<IGuide> GuideView::arrow(int kind, int id) const {
  if (kind < GuidesType::UI || kind > GuidesType::Item) return nullptr;
  const auto& arrows = m_arrows[static_cast<std::size_t>(kind)];
  const auto found = arrows.find(id);
  return found == arrows.end() ? nullptr : found->second;
}

std::size_t GuideView::listOf(int kind) {
  if (kind == GuidesType::UI) return 0;
  // NPC, quest and point tips share list 2, so one town retry covers all three.
  return kind == GuidesType::Item ? 1 : 2;
}

const std::vector<int>& GuideView::parked(int kind) const { return m_parked[listOf(kind)]; }

void GuideView::pushDelayTip(int kind, int id) {
  std::vector<int>& list = m_parked[listOf(kind)];
  if (!contains(list, id)) list.push_back(id);
}

void GuideView::delDelayTipfromlist(int id) {
  // The lists are all searched because the caller passes no kind.
  for (std::vector<int>& list : m_parked) erase(list, id);
}

void GuideView::missed(int id) {
  // The counter starts at 0 on first use, and the miss that reaches MAX_TRIES removes the counter,
  // the parked id and the unplaced arrow. Nothing is reported.
  if (++m_misses[id] < MAX_TRIES) return;
  m_misses.erase(id);
  delDelayTipfromlist(id);
  eraseArrow(GuidesType::getGuideById(id)->tiptype, id, false);
}

void GuideView::retry(std::vector<int>& list, const std::function<bool(int)>& wanted) {
  // Works on a copy, since both outcomes below can remove ids from the list. The check in the loop
  // skips an id that has left the list since the copy was made.
  const std::vector<int> ids = list;
  for (const int id : ids) {
    // An empty filter accepts every id. An id the filter turns down costs no miss, so a window tip
    // uses up tries only when its own window calls.
    if (!contains(list, id) || (wanted && !wanted(id))) continue;
    if (showTip(id) == DONE) {
      erase(list, id);
      m_misses.erase(id);
    } else {
      missed(id);
    }
  }
}

void GuideView::showDelayTip(const core::SubView& view) {
  retry(m_parked[listOf(GuidesType::UI)], [this, &view](int id) {
    // Compared by address, so only this very view counts, not another one of the same type.
    return core::ViewNames::find(*_view, GuidesType::getGuideById(id)->ui).get() == &view;
  });
}

void GuideView::showDelayTipWithOutView() { retry(m_parked[listOf(GuidesType::NPC)], {}); }

void GuideView::showDelayTipWithItem() { retry(m_parked[listOf(GuidesType::Item)], {}); }

void GuideView::removeArrow(const std::shared_ptr<IGuide>& arrow, bool report) {
  const int id = arrow->id();
  if (id == 0) FunctionLinkLabel::GuideTip(false);
  if (id == EQUIP_UPGRADE_TIP) role::RoleView::bshowtipEffect = true;
  const platform::DisplayObjectPtr content = arrow->content();
  // Having a parent is what marks an arrow as placed, so the report has to be decided before
  // removeChild(). Parked arrows and id 0 leave without one.
  if (const auto parent = content->parent()) {
    if (id > 0 && report && _data != nullptr) {
      _data->call(Mod_GuideTip::Guide_Tip_Open, {}, {core::Value(id)}, false);
    }
    parent->removeChild(content);
  }
  m_handlers.erase(id);
  _view->tipV()->tip().removeTarget(content);
  // Comes last, as the steps above still use the content that the arrow gives up here.
  arrow->clear();
}

void GuideView::eraseArrow(int kind, int id, bool report) {
  if (kind < GuidesType::UI || kind > GuidesType::Item) return;
  auto& arrows = m_arrows[static_cast<std::size_t>(kind)];
  const auto found = arrows.find(id);
  if (found == arrows.end()) return;
  const std::shared_ptr<IGuide> arrow = found->second;
  // The entry leaves the table before the removal runs, so anything called from there no longer
  // finds this arrow. The local pointer keeps it alive until then.
  arrows.erase(found);
  removeArrow(arrow, report);
}

bool GuideView::delTip(int id) {
  // Done before the search for an arrow, so the tip is no longer retried even when the answer is
  // false.
  delDelayTipfromlist(id);
  m_misses.erase(id);
  for (int kind = GuidesType::UI; kind <= GuidesType::Item; ++kind) {
    if (!arrow(kind, id)) continue;
    eraseArrow(kind, id, true);
    // Stops at the first kind that holds the id.
    return true;
  }
  return false;
}

void GuideView::closeByLogicId(int kind, int logicId) {
  // The ids are gathered first because eraseArrow() changes the map this loop walks. The kind
  // indexes the array directly and must be a valid one.
  std::vector<int> ids;
  for (const auto& [id, arrow] : m_arrows[static_cast<std::size_t>(kind)]) {
    if (arrow->logicid() == logicId) ids.push_back(id);
  }
  for (const int id : ids) eraseArrow(kind, id, true);
}

void GuideView::closeNpcTip(int npcId) { closeByLogicId(GuidesType::NPC, npcId); }

void GuideView::closeItemTip(int itemTableId) { closeByLogicId(GuidesType::Item, itemTableId); }

void GuideView::closeUiTipWithName(const core::SubView& view, const std::string& control) {
  for (const auto& kind : m_arrows) {
    for (const auto& [id, arrow] : kind) {
      const Row row = GuidesType::getGuideById(id);
      // A ui of "-1" names no window, so such rows are passed over before the view lookup.
      if (row->ui == "-1" || row->control != control) continue;
      if (core::ViewNames::find(*_view, row->ui).get() != &view) continue;
      delTip(id);
      // delTip() has just erased an entry of the map being walked, so the loops must not go on.
      return;
    }
  }
}

}  // namespace hud

namespace core {

std::shared_ptr<hud::GuideView> View::guide() { return createObject<hud::GuideView>(); }

}  // namespace core
