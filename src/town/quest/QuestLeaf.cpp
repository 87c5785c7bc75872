/*
 * Draws one row of the quest tree and keeps track of the selected one. A click goes through
 * open(), which flips the icon frame, reports the new state to the click callback and, on a row
 * without a visible icon, moves the selection shared by the whole run. The title's look follows
 * from the icon flag and state given at construction, so a quest whose state changes needs a new
 * row. The row reacts to the pointer only between addEvent() and removeEvent().
 */
#include "town/quest/QuestLeaf.h"

#include "core/RunContext.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "town/TaskData.h"

namespace town {

namespace {

constexpr int kClosedFrame = 1;
constexpr int kOpenFrame = 2;
// The highlight under the row's children.
constexpr double kMarkX = -4;
constexpr double kMarkY = -2.5;
constexpr double kMarkWidth = 147;
constexpr double kMarkHeight = 21;
constexpr std::uint32_t kMarkBorder = 0x453827;
constexpr std::uint32_t kMarkFill = 0x2F2518;
// The done mark after a quest to hand in.
constexpr const char* kCompleted = "完成";

// Held once in the run context. The pointer does not own the row, so a row must take itself out
// before it dies.
struct Selection {
  QuestLeaf* row = nullptr;
};

QuestLeaf*& selection() { return core::RunContext::current().get<Selection>().row; }

std::string coloured(const std::string& text, const char* colour) {
  return std::string("<font color=\"") + colour + "\">" + text + "</font>";
}

}  // namespace

QuestLeaf::QuestLeaf(bool hasIcon, int state) : m_hasIcon(hasIcon), m_state(state) {
  setSpriteInstance("QuestLeafBase", "Quest");
  if (const auto icon = getChild("_Icon")) icon->setVisible(m_hasIcon);
  if (const auto title = std::dynamic_pointer_cast<platform::TextField>(getChild("_Title"))) {
    title->setMouseEnabled(false);
  }
  mark(false);
}

// Without this reset, the next open() of another row would call mark(false) on a destroyed one.
QuestLeaf::~QuestLeaf() {
  if (selection() == this) selection() = nullptr;
}

QuestLeaf* QuestLeaf::selected() { return selection(); }

void QuestLeaf::setText(const std::string& name) {
  // Escaped before the tags go around it, so a "<" or "&" in a name shows as text instead of
  // breaking the markup.
  const std::string escaped = platform::escapeHtml(name);
  std::string html;
  if (m_hasIcon) {
    html = "<b>" + coloured(escaped, "#FFF200") + "</b>";
  } else if (m_state == TaskData::STATUS_NOT_ACCEPT || m_state == TaskData::STATUS_NOT_COMPLETE) {
    html = coloured(escaped, "#FFF200");
  } else if (m_state == TaskData::STATUS_NOT_SUBMIT) {
    html = coloured(escaped, "#FFF200") + coloured(std::string("(") + kCompleted + ")", "#00FF00");
  } else {
    html = escaped;
  }
  if (const auto title = std::dynamic_pointer_cast<platform::TextField>(getChild("_Title"))) {
    title->setHtmlText(html);
  }
}

void QuestLeaf::addEvent() {
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
  m_events.listen(*_spriteInstance, platform::MouseEvent::CLICK,
                  [this](platform::Event&) { open(opened()); });
  m_events.listen(*_spriteInstance, platform::MouseEvent::MOUSE_OVER,
                  [this](platform::Event&) { mark(true); });
  m_events.listen(*_spriteInstance, platform::MouseEvent::MOUSE_OUT, [this](platform::Event&) {
    // A heading loses its highlight whenever the pointer leaves; the selected quest row keeps it.
    if (m_hasIcon || selection() != this) mark(false);
  });
}

void QuestLeaf::removeEvent() { m_events.clear(); }

// Both states draw the same rectangle and differ only in alpha, 1 or 0. The old drawing is cleared
// first, so repeated calls don't pile rectangles up.
void QuestLeaf::mark(bool on) {
  m_marked = on;
  const double alpha = on ? 1 : 0;
  auto& graphics = _spriteInstance->graphics();
  graphics.clear();
  graphics.lineStyle(1, kMarkBorder, alpha);
  graphics.beginFill(kMarkFill, alpha);
  graphics.drawRect(kMarkX, kMarkY, kMarkWidth, kMarkHeight);
  graphics.endFill();
}

// A row without an icon clip counts as closed.
bool QuestLeaf::opened() const {
  const auto icon = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_Icon"));
  return icon && icon->currentFrame() == kOpenFrame;
}

// The argument is the state before the change. A closed heading passes false: the icon goes to
// frame 2 and the callback gets true. The row must survive its callback, because its members are
// read afterwards.
void QuestLeaf::open(bool opened) {
  if (const auto icon = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_Icon"))) {
    icon->gotoAndStop(opened ? kClosedFrame : kOpenFrame);
  }
  if (const auto callback = m_onClick) callback(!opened);
  if (m_hasIcon) return;
  if (QuestLeaf* previous = selection(); previous != nullptr && previous != this) {
    previous->mark(false);
  }
  selection() = this;
  mark(true);
}

}  // namespace town
