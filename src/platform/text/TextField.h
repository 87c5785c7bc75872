#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/InteractiveObject.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextLineMetrics.h"
#include "platform/text/declarations.h"

using cairo_t = struct _cairo;

namespace platform {

enum class TextFieldType { Dynamic, Input };
enum class TextFieldAutoSize { None, Left, Center, Right };

// A box of styled text. Text is laid out 2 px inside the box on every side (the gutter);
// textWidth and textHeight exclude it. Character indices count code points.
//
// Input fields edit themselves from the TEXT_INPUT and KEY_DOWN events they receive as the
// focus object, after the listeners ran and unless one prevented the default: typing honours
// restrict and maxChars, Backspace and Delete remove, the arrows, Home and End move the caret
// (Shift selects), Enter breaks the line only when multiline. Each edit sends a bubbling
// CHANGE; text set from code sends none. A click on a run linked to "event:NAME" sends a bubbling
// TextEvent LINK with NAME.
class TextField : public InteractiveObject {
 public:
  static constexpr double kGutter = 2;

  TextField();
  ~TextField() override;

  // --- Content
  std::string text() const { return m_content.plainText(); }
  // The whole text in the default format; "\r" and "\r\n" become "\n".
  void setText(const std::string& text);
  std::string htmlText() const;
  void setHtmlText(const std::string& html);
  // Appends in the format of the last character.
  void appendText(const std::string& text);
  void replaceText(int begin, int end, const std::string& text);
  int length() const { return static_cast<int>(m_content.length()); }
  const StyledText& content() const { return m_content; }

  // --- Formats
  TextFormat defaultTextFormat() const { return m_defaultFormat; }
  // Merges the set fields into the format of text set or typed from now on.
  void setDefaultTextFormat(const TextFormat& format);
  // Merges the set fields into [begin, end); -1 for begin means the whole text, -1 for end
  // means the one character at begin.
  void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
  // The fields shared by [begin, end) (the whole text by default).
  TextFormat getTextFormat(int begin = -1, int end = -1) const;
  std::uint32_t textColor() const { return m_defaultFormat.color.value_or(0); }
  void setTextColor(std::uint32_t color);

  // --- Box
  TextFieldType type() const { return m_type; }
  void setType(TextFieldType type) { m_type = type; }
  bool background() const { return m_background; }
  void setBackground(bool on);
  std::uint32_t backgroundColor() const { return m_backgroundColor; }
  void setBackgroundColor(std::uint32_t color);
  bool border() const { return m_border; }
  void setBorder(bool on);
  std::uint32_t borderColor() const { return m_borderColor; }
  void setBorderColor(std::uint32_t color);
  bool selectable() const { return m_selectable; }
  void setSelectable(bool on) { m_selectable = on; }
  bool multiline() const { return m_multiline; }
  void setMultiline(bool on) { m_multiline = on; }
  bool wordWrap() const { return m_wordWrap; }
  void setWordWrap(bool on);
  TextFieldAutoSize autoSize() const { return m_autoSize; }
  void setAutoSize(TextFieldAutoSize mode);
  bool displayAsPassword() const { return m_password; }
  void setDisplayAsPassword(bool on);
  // Kept for the game's settings; glyphs come from the font table either way.
  bool embedFonts() const { return m_embedFonts; }
  void setEmbedFonts(bool on) { m_embedFonts = on; }
  bool mouseWheelEnabled() const { return m_mouseWheelEnabled; }
  void setMouseWheelEnabled(bool on) { m_mouseWheelEnabled = on; }
  // Limits typing only; 0 means no limit.
  int maxChars() const { return m_maxChars; }
  void setMaxChars(int n) { m_maxChars = n < 0 ? 0 : n; }
  // Limits typing only; none accepts everything, "" nothing.
  const std::optional<std::string>& restrict() const { return m_restrict; }
  void setRestrict(std::optional<std::string> pattern);

  // The box's size (unscaled); the setters resize the box instead of scaling it.
  double boxWidth() const { return m_width; }
  double boxHeight() const { return m_height; }
  void setWidth(double w) override;
  void setHeight(double h) override;

  // --- Metrics (field coordinates, gutter and scrolling included where positions are given)
  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  TextLineMetrics getLineMetrics(int line) const;
  int getLineIndexOfChar(int index) const;
  std::optional<Rectangle> getCharBoundaries(int index) const;
  // -1 when the point is over no character.
  int getCharIndexAtPoint(double x, double y) const;

  // --- Scrolling: scrollV counts lines from 1, scrollH pixels. Reads clamp to what the
  // current text and box allow. Editing scrolls the caret into view.
  int scrollV() const;
  void setScrollV(int line);
  int maxScrollV() const;
  int bottomScrollV() const;
  double scrollH() const;
  void setScrollH(double px);
  double maxScrollH() const;

  // --- Selection
  int selectionBeginIndex() const { return m_selBegin; }
  int selectionEndIndex() const { return m_selEnd; }
  int caretIndex() const { return m_caret; }
  void setSelection(int begin, int end);

  // --- Drawing: background, border, text, and for the focus the selection and the caret,
  // in the field's own coordinates.
  void paint(cairo_t* cr) const;

  // --- Display-list hooks
  std::optional<Rectangle> contentBounds(bool withStrokes) const override;
  bool hitTestContent(double localX, double localY, bool shapeFlag) const override;
  bool takesFocusOnPress() const override;
  bool dispatchEvent(Event& event) override;
  using DisplayObject::dispatchEvent;

 protected:
  bool defaultTabEnabled() const override { return m_type == TextFieldType::Input; }

 private:
  const TextLayout& layout() const;
  // Takes the content and lays it out again, unless it is the content the field has.
  void setContent(StyledText content);
  void layoutChanged();
  void applyAutoSize();
  void clampState();
  bool hasFocus() const;
  // Text coordinates of a point in the field's space.
  double toTextX(double x) const;
  double toTextY(double y) const;
  double scrollTop() const;

  // Editing (TextFieldEditing.cpp)
  void onTextInput(const std::string& typed);
  void onKeyDown(int keyCode, bool shift, bool ctrl);
  // A press places the caret; a drag with the button down extends the selection.
  void onPointer(double localX, double localY, bool extend);
  void onClick(double localX, double localY);
  void onWheel(int delta);
  void replaceSelection(std::u32string_view text);
  void moveCaret(int to, bool extend);
  void scrollToCaret();
  void sendChange();

  StyledText m_content;
  TextFormat m_defaultFormat;
  mutable std::unique_ptr<TextLayout> m_layout;
  mutable unsigned m_layoutFonts = 0;  // font table generation the layout was built with
  // The paragraphs of the last layout of a text given up, for the next layout to take over.
  mutable TextLayout::Reusable m_reusable;
  mutable unsigned m_reusableFonts = 0;
  std::unique_ptr<CharacterRestriction> m_restriction;
  std::optional<std::string> m_restrict;

  TextFieldType m_type = TextFieldType::Dynamic;
  TextFieldAutoSize m_autoSize = TextFieldAutoSize::None;
  double m_width = 100;
  double m_height = 100;
  bool m_background = false;
  std::uint32_t m_backgroundColor = 0xFFFFFF;
  bool m_border = false;
  std::uint32_t m_borderColor = 0x000000;
  bool m_selectable = true;
  bool m_multiline = false;
  bool m_wordWrap = false;
  bool m_password = false;
  bool m_embedFonts = false;
  bool m_mouseWheelEnabled = true;
  int m_maxChars = 0;
  int m_scrollV = 1;
  double m_scrollH = 0;
  int m_selBegin = 0;
  int m_selEnd = 0;
  int m_caret = 0;
  int m_anchor = 0;  // the fixed end of a keyboard selection
};

}  // namespace platform
