/*
 * Turns the events a field receives into edits, caret moves, scrolling and link events. Typing,
 * Enter, Backspace and Delete end in one routine that replaces the selected range, lays the text
 * out again, scrolls and then reports the change. Arrows, Home, End and the pointer end in
 * another, which derives the selection from a fixed anchor and the moving caret. Both work on the
 * same four indices, so the stored range stays in order whichever way the user selects.
 */
#include <algorithm>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextEvent.h"
#include "platform/text/CharacterRestriction.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

constexpr std::string_view kEventScheme = "event:";

}  // namespace

// Each cast guards against an event that has the matching type string but another class; listeners
// see such an event, but no default action follows.
bool TextField::dispatchEvent(Event& event) {
  const bool notPrevented = DisplayObject::dispatchEvent(event);
  if (!notPrevented) return false;
  const std::string& type = event.type();
  if (type == TextEvent::TEXT_INPUT) {
    if (auto* e = dynamic_cast<TextEvent*>(&event)) onTextInput(e->text);
  } else if (type == KeyboardEvent::KEY_DOWN) {
    if (auto* e = dynamic_cast<KeyboardEvent*>(&event))
      onKeyDown(e->keyCode, e->shiftKey, e->ctrlKey);
  } else if (type == MouseEvent::MOUSE_DOWN) {
    if (auto* e = dynamic_cast<MouseEvent*>(&event)) onPointer(e->localX, e->localY, false);
  } else if (type == MouseEvent::MOUSE_MOVE) {
    auto* e = dynamic_cast<MouseEvent*>(&event);
    // Without the button and focus checks, merely passing the pointer over the field would change
    // its selection.
    if (e && e->buttonDown && hasFocus()) onPointer(e->localX, e->localY, true);
  } else if (type == MouseEvent::CLICK) {
    if (auto* e = dynamic_cast<MouseEvent*>(&event)) onClick(e->localX, e->localY);
  } else if (type == MouseEvent::MOUSE_WHEEL) {
    if (auto* e = dynamic_cast<MouseEvent*>(&event)) onWheel(e->delta);
  }
  return true;
}

void TextField::onTextInput(const std::string& typed) {
  if (m_type != TextFieldType::Input) return;
  std::u32string accepted;
  for (char32_t c : toUtf32(typed)) {
    // Line breaks bypass the restriction; multiline alone decides whether they are kept.
    if (c == U'\r' || c == U'\n') {
      if (!m_multiline) continue;
      c = U'\n';
    } else if (m_restriction) {
      // The filter may substitute another character; 0 means rejected.
      c = m_restriction->filter(c);
      if (c == 0) continue;
    }
    accepted.push_back(c);
  }
  if (m_maxChars > 0) {
    // Selected characters count as free because they are about to be replaced: limit 10, length 9
    // and 3 selected leave room for 4. Text already over the limit makes this negative, hence the
    // clamp below.
    const int room = m_maxChars - (length() - (m_selEnd - m_selBegin));
    accepted.resize(
        static_cast<std::size_t>(std::clamp(room, 0, static_cast<int>(accepted.size()))));
  }
  // Returning here keeps the selection when all the input was rejected.
  if (accepted.empty()) return;
  replaceSelection(accepted);
}

void TextField::onKeyDown(int keyCode, bool shift, bool ctrl) {
  const bool editable = m_type == TextFieldType::Input;
  if (!editable && !m_selectable) return;
  const bool hasSelection = m_selEnd > m_selBegin;
  switch (keyCode) {
    case Keyboard::BACKSPACE:
    case Keyboard::DELETE:
      if (!editable) return;
      if (!hasSelection) {
        // With nothing selected, the neighbouring character is selected first so that one
        // replacement serves both cases. With the caret at 5, Backspace takes [4, 5) and Delete
        // [5, 6); at either end of the text nothing happens.
        const int at = keyCode == Keyboard::BACKSPACE ? m_caret - 1 : m_caret + 1;
        if (at < 0 || at > length()) return;
        m_selBegin = std::min(at, m_caret);
        m_selEnd = std::max(at, m_caret);
      }
      replaceSelection(U"");
      return;
    case Keyboard::ENTER:
      // Going through the typing path makes maxChars apply to Enter too.
      if (editable && m_multiline) onTextInput("\n");
      return;
    case Keyboard::LEFT:
      // Without Shift, an existing selection collapses to its edge instead of moving one character
      // on. The -1 possible at index 0 is clamped in moveCaret.
      moveCaret(hasSelection && !shift ? m_selBegin : m_caret - 1, shift);
      return;
    case Keyboard::RIGHT:
      moveCaret(hasSelection && !shift ? m_selEnd : m_caret + 1, shift);
      return;
    case Keyboard::UP:
    case Keyboard::DOWN: {
      const TextLayout& l = layout();
      const std::size_t line = l.lineIndexOf(static_cast<std::size_t>(m_caret));
      const bool up = keyCode == Keyboard::UP;
      if ((up && line == 0) || (!up && line + 1 >= l.lines().size())) return;
      const TextLine& target = l.lines()[up ? line - 1 : line + 1];
      const Rectangle caret = l.caretRect(static_cast<std::size_t>(m_caret));
      // Both coordinates come from the layout itself, so no gutter or scroll conversion is needed,
      // unlike for pointer positions.
      moveCaret(static_cast<int>(l.caretIndexAtPoint(caret.x, target.y)), shift);
      return;
    }
    case Keyboard::HOME:
    case Keyboard::END: {
      const TextLayout& l = layout();
      const TextLine& line = l.lines()[l.lineIndexOf(static_cast<std::size_t>(m_caret))];
      moveCaret(static_cast<int>(keyCode == Keyboard::HOME ? line.begin : line.end), shift);
      return;
    }
    default:
      if (ctrl && keyCode == Keyboard::letter('A')) setSelection(0, length());
      return;
  }
}

void TextField::onPointer(double localX, double localY, bool extend) {
  if (m_type != TextFieldType::Input && !m_selectable) return;
  const auto at = static_cast<int>(layout().caretIndexAtPoint(toTextX(localX), toTextY(localY)));
  moveCaret(at, extend);
}

void TextField::onClick(double localX, double localY) {
  const int i = getCharIndexAtPoint(localX, localY);
  if (i < 0) return;
  const TextFormat* f = m_content.formatAt(static_cast<std::size_t>(i));
  // "event:buy" sends "buy"; other links are ignored here.
  if (!f || !f->url || f->url->compare(0, kEventScheme.size(), kEventScheme) != 0) return;
  TextEvent link(TextEvent::LINK, f->url->substr(kEventScheme.size()), true);
  dispatchEvent(link);
}

void TextField::onWheel(int delta) {
  if (!m_mouseWheelEnabled || delta == 0) return;
  setScrollV(scrollV() - delta);
}

// The order matters: the caret must fit the new text before scrollToCaret measures it, and
// listeners run last so that they see a finished state. Replacing [2, 5) with two characters
// leaves the caret at 4.
void TextField::replaceSelection(std::u32string_view text) {
  const std::size_t begin = static_cast<std::size_t>(m_selBegin);
  m_content.replace(begin, static_cast<std::size_t>(m_selEnd), text, m_defaultFormat);
  const int caret = m_selBegin + static_cast<int>(text.size());
  m_selBegin = m_selEnd = m_caret = m_anchor = caret;
  layoutChanged();
  scrollToCaret();
  sendChange();
}

// The anchor stays put while extending, so the selection can flip over it: with anchor 5, moving
// to 3 selects [3, 5) and moving to 7 selects [5, 7).
void TextField::moveCaret(int to, bool extend) {
  to = std::clamp(to, 0, length());
  if (!extend) m_anchor = to;
  m_caret = to;
  m_selBegin = std::min(m_anchor, to);
  m_selEnd = std::max(m_anchor, to);
  scrollToCaret();
  invalidate();
}

void TextField::scrollToCaret() {
  const TextLayout& l = layout();
  const Rectangle caret = l.caretRect(static_cast<std::size_t>(m_caret));
  const double view = m_width - 2 * kGutter;
  const double left = scrollH();
  if (caret.x < left) setScrollH(caret.x);
  // Scrolls just far enough to show the caret's right edge: a 100 px box has a 96 px view, so a 1
  // px caret at 120 gives 25.
  if (caret.x + caret.width > left + view) setScrollH(caret.x + caret.width - view);
  const int line = static_cast<int>(l.lineIndexOf(static_cast<std::size_t>(m_caret))) + 1;
  // Downward scrolling goes line by line because lines can differ in height; the maxScrollV check
  // ends the loop.
  if (line < scrollV()) setScrollV(line);
  while (line > bottomScrollV() && scrollV() < maxScrollV()) setScrollV(scrollV() + 1);
}

void TextField::sendChange() {
  Event change(Event::CHANGE, true);
  dispatchEvent(change);
}

}  // namespace platform
