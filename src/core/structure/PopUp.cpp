/*
 * Keeps the open windows in three tables (normal, super and free), shows their contents as
 * children and lays out the normal ones. addView picks the table by class: a free window just
 * opens, a super one first closes all normal ones, and a normal one closes the other normal
 * windows that no coexist pair lets stay. Closing goes through removeNormal or closeFloating,
 * which also withdraw the window from Shortcut. Only normal windows take focus and a place in
 * _viewsList, the order reposition uses for the row.
 */
#include "core/structure/PopUp.h"

#include <algorithm>
#include <cmath>

#include "core/Shortcut.h"
#include "core/Structure.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/View.h"
#include "platform/core/Loop.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"

namespace core {

namespace {

// The fraction cut toward zero, then halved rounding down.
int half(double d) { return static_cast<int>(std::trunc(d)) >> 1; }

}  // namespace

PopUp::PopUp(View* view)
    : m_view(view),
      m_loop(&view->stage()->loop()),
      superViews(view->superViews()),
      freeViews(view->freeViews()),
      coexistViews(view->coexistViews()),
      exclusiveViews(view->exclusiveViews()),
      inTownViews(view->inTownViews()),
      InterruptAutoWayViews(view->InterruptAutoWayViews()) {}

// Shortcut is told of raw window pointers, so each is withdrawn here; the windows' own close()
// isn't called.
PopUp::~PopUp() {
  for (const Table* table : {&_views, &_supers, &_frees}) {
    for (const auto& [open, entry] : *table) Shortcut::removeView(open);
  }
  if (m_focusView != nullptr) Shortcut::focusView(nullptr);
}

bool PopUp::belongs(const IView& view, const std::vector<ViewClass>& list) {
  return std::any_of(list.begin(), list.end(),
                     [&](const ViewClass& cls) { return cls.matches(view); });
}

bool PopUp::isFree(const IView& view) const { return belongs(view, freeViews); }

bool PopUp::isSuper(const IView& view) const { return !isFree(view) && belongs(view, superViews); }

void PopUp::addView(const IViewPtr& view, const platform::DisplayObjectContainerPtr& content) {
  if (belongs(*view, InterruptAutoWayViews) && m_services.stopPlayerRun) {
    m_services.stopPlayerRun();
  }
  if (isFree(*view)) {
    openFloating(view, content, _frees);
    return;
  }
  if (isSuper(*view)) {
    closeAll();
    openFloating(view, content, _supers);
    return;
  }

  std::vector<IView*> keep{view.get()};
  // The first pair that names the new window and has a window open decides alone. With pairs (A,
  // B) and (A, C) and both B and C open, opening A keeps B and closes C.
  for (const auto& pair : coexistViews) {
    if (!pair.first.matches(*view) && !pair.second.matches(*view)) continue;
    std::vector<IView*> members;
    for (const auto& [open, entry] : _views) {
      if (pair.first.matches(*open) || pair.second.matches(*open)) members.push_back(open);
    }
    if (members.empty()) continue;
    keep.insert(keep.end(), members.begin(), members.end());
    break;
  }
  // Gathered first, since removeNormal erases from _views and would break a loop over it.
  std::vector<IView*> doomed;
  for (const auto& [open, entry] : _views) {
    if (std::find(keep.begin(), keep.end(), open) == keep.end()) doomed.push_back(open);
  }
  for (IView* open : doomed) {
    // An earlier close() may have taken this window out already.
    if (_views.count(open) != 0) removeNormal(*open, true);
  }

  // Reopening with new content must drop the old one, or it would stay on display with no entry
  // leading to it.
  if (const auto old = _views.find(view.get());
      old != _views.end() && old->second.content != content && old->second.content->parent()) {
    removeChild(old->second.content);
  }
  _views[view.get()] = Open{view, content};
  addChild(content);
  setFocus(view.get());
  // closeView switches both off, so content that is shown again needs them back.
  content->setMouseEnabled(true);
  content->setMouseChildren(true);
  if (std::find(_viewsList.begin(), _viewsList.end(), view.get()) == _viewsList.end()) {
    _viewsList.push_back(view.get());
  }
  if (m_services.showDelayTip) m_services.showDelayTip(*view);
  reposition();
}

// These windows get neither focus nor a place in the row, so reposition leaves them where they
// are.
void PopUp::openFloating(const IViewPtr& view, const platform::DisplayObjectContainerPtr& content,
                         Table& table) {
  addChild(content);
  table[view.get()] = Open{view, content};
  if (m_services.showDelayTip) m_services.showDelayTip(*view);
}

void PopUp::closeView(IView& view) {
  // Queued before the branches, so it happens for every kind of window, even one that isn't open.
  later(PROCESS_TIPS_DELAY_MS, [this] { m_view->triggerDelayed({DelayType::ProcessTips}); });
  if (isFree(view)) {
    closeFloating(view, _frees);
    return;
  }
  if (isSuper(view)) {
    closeFloating(view, _supers);
    return;
  }
  if (const auto found = _views.find(&view); found != _views.end()) {
    found->second.content->setMouseEnabled(false);
    found->second.content->setMouseChildren(false);
    removeNormal(view, false);
  }
  setFocus(_views.empty() ? nullptr : _views.begin()->first);
  // The remaining windows keep their places until this or another reposition runs, which lays out
  // whatever is open by then.
  later(CLOSE_RELAYOUT_MS, [this] { reposition(); });
}

bool PopUp::closeFloating(IView& view, Table& table) {
  const auto found = table.find(&view);
  if (found == table.end()) return false;
  const Open open = found->second;
  m_view->cancelCenter(view.sign());
  table.erase(found);
  if (open.content->parent().get() == this) removeChild(open.content);
  Shortcut::removeView(&view);
  return true;
}

// The window must be in _views, as the look-up isn't checked; callers test this first. `loudly`
// decides whether the window's own close() is called.
void PopUp::removeNormal(IView& view, bool loudly) {
  const auto found = _views.find(&view);
  const Open open = found->second;  // keeps the window alive through its own close
  m_view->cancelCenter(view.sign());
  if (open.content->parent().get() == this) removeChild(open.content);
  _views.erase(found);
  // The entry is gone by now, so a closeView from inside close() finds nothing to remove again.
  if (loudly) open.view->close();
  std::erase(_viewsList, &view);
  Shortcut::removeView(&view);
  if (m_focusView == &view) setFocus(nullptr);
}

void PopUp::closeAll() {
  std::vector<IView*> doomed;
  for (const auto& [open, entry] : _views) doomed.push_back(open);
  for (IView* open : doomed) {
    if (_views.count(open) != 0) removeNormal(*open, true);
  }
  setFocus(nullptr);
}

bool PopUp::hasView(const IView& view) const {
  auto* key = const_cast<IView*>(&view);
  return _views.count(key) != 0 || _supers.count(key) != 0 || _frees.count(key) != 0;
}

// An open exclusive window among the normal or super ones blocks every opening, while free ones
// don't count. In-town windows are also refused when townInStage isn't set.
bool PopUp::allowToOpen(const IView& view) const {
  for (const Table* table : {&_views, &_supers}) {
    for (const auto& [open, entry] : *table) {
      if (belongs(*open, exclusiveViews)) return false;
    }
  }
  if (belongs(view, inTownViews) && !(m_services.townInStage && m_services.townInStage())) {
    return false;
  }
  return true;
}

// Matches only a normal window's content itself, not objects inside it; getRelatedView does the
// wider search.
void PopUp::updateFocusView(const platform::DisplayObjectContainerPtr& content) {
  for (const auto& [open, entry] : _views) {
    if (entry.content == content) {
      if (m_focusView != open) setFocus(open);
      return;
    }
  }
}

IView* PopUp::getRelatedView(const platform::DisplayObjectPtr& object) const {
  if (!object) return nullptr;
  for (const Table* table : {&_views, &_supers, &_frees}) {
    for (const auto& [open, entry] : *table) {
      if (entry.content == object || entry.content->contains(object)) return open;
    }
  }
  return nullptr;
}

void PopUp::addMask(bool onTop, double alpha) {
  if (!m_mask) m_mask = std::make_shared<platform::Sprite>();
  m_maskAlpha = alpha;
  if (onTop) {
    addChild(m_mask);
  } else {
    addChildAt(m_mask, 0);
  }
  reposition();
}

void PopUp::removeMask() {
  if (m_mask && m_mask->parent().get() == this) removeChild(m_mask);
}

double PopUp::usableWidth() const {
  return Structure::stageWidthFor(m_view->stage()->stageWidth());
}

double PopUp::usableHeight() const {
  return Structure::stageHeightFor(m_view->stage()->stageHeight());
}

void PopUp::reposition() {
  if (m_mask && m_mask->parent().get() == this) {
    auto& graphics = m_mask->graphics();
    graphics.clear();
    graphics.beginFill(0x000000, m_maskAlpha);
    graphics.drawRect(-50, -50, 1350, 750);
    graphics.endFill();
  }
  const double stageWidth = usableWidth();
  const double stageHeight = usableHeight();
  std::vector<platform::DisplayObjectContainerPtr> row;
  for (IView* view : _viewsList) {
    if (const auto found = _views.find(view); found != _views.end()) {
      row.push_back(found->second.content);
    }
  }
  // Also keeps row.size() - 1 below from wrapping round at zero.
  if (row.empty()) return;
  double total = ROW_GAP * static_cast<double>(row.size() - 1);
  for (const auto& content : row) total += content->width();
  // A single window, or a row too wide for the stage, is centred window by window, so several then
  // overlap.
  const bool apart = row.size() == 1 || total > stageWidth;
  // Used only when the row fits. If ROW_GAP were 10, widths 300 and 400 on a stage of 1000 make
  // 710, so the windows start at 145 and 455.
  double x0 = half(stageWidth - total);
  for (const auto& content : row) {
    if (apart) {
      content->setX(half(stageWidth - content->width()));
    } else {
      content->setX(x0);
      x0 += content->width() + ROW_GAP;
    }
    content->setY(half(stageHeight - content->height()));
  }
}

std::map<IView*, platform::DisplayObjectContainerPtr> PopUp::views() const {
  std::map<IView*, platform::DisplayObjectContainerPtr> out;
  for (const auto& [view, entry] : _views) out[view] = entry.content;
  return out;
}

void PopUp::setFocus(IView* view) {
  m_focusView = view;
  Shortcut::focusView(view);
}

void PopUp::later(std::int64_t ms, std::function<void()> fn) {
  m_later.delay(*m_loop, std::move(fn), ms);
}

}  // namespace core
