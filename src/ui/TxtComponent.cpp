/*
 * Holds a text field and the format applied to it. Most setters change the stored format and call
 * applyFormat, which makes it the field's default and writes the text back in so the change shows.
 * The skin supplies the font, and also size and colour until a setter has changed them. HTML is
 * remembered as source, so formatting again keeps its markup; layouts reach the setters by
 * parameter name.
 */
#include "ui/TxtComponent.h"

#include <array>

#include "platform/display/GlowFilter.h"
#include "ui/Skin.h"

namespace ui {

namespace {

// The align names of layouts, in the order of the platform's values.
constexpr std::array<std::pair<const char*, platform::TextFormatAlign>, 3> kAligns{{
    {"left", platform::TextFormatAlign::Left},
    {"center", platform::TextFormatAlign::Center},
    {"right", platform::TextFormatAlign::Right},
}};

}  // namespace

const std::vector<std::pair<std::string, std::uint32_t>>& TxtComponent::colorNames() {
  static const std::vector<std::pair<std::string, std::uint32_t>> names{
      {"浅黄", 0xDCECAB}, {"黑色", 0x000000}, {"红色", 0xFF0000}, {"绿色", 0x0BF113},
      {"浅绿", 0x83D886}, {"黄色", 0xF5D130}, {"橘黄", 0xD59D4A}, {"橘红", 0xE5590D},
      {"天蓝", 0x309FF5}, {"白色", 0xFFFFFF}, {"淡黄", 0xD3CD9D}, {"灰色", 0x979797},
  };
  return names;
}

TxtComponent::TxtComponent() : _txt(std::make_shared<platform::TextField>()) {}

void TxtComponent::init() {
  _format = _txt->defaultTextFormat();
  _txt->setMouseWheelEnabled(false);
  _txt->setFilters({std::make_shared<platform::GlowFilter>(0x000000, 1, 2, 2, 5, 1, false, false)});
  for (const auto& [name, color] : colorNames()) _COLORS[name] = color;
  BaseComponent::init();
}

void TxtComponent::initSkin() {
  _format.font = _skin->getString("FontFamily");
  // The flags let a size or colour set on the control outlive a change of skin; the font family is
  // taken from the skin each time.
  if (!_fontSizeChanged) _format.size = _skin->getNumber("FontSize");
  if (!_fontColorChanged) _format.color = _skin->getColor("FontColor");
  applyFormat();
  BaseComponent::initSkin();
}

void TxtComponent::applyFormat() {
  // The default format applies only to text set after it, so it must come before the text is
  // written again.
  _txt->setDefaultTextFormat(_format);
  // HTML set through this control is formatted again from its source, so its own colours,
  // sizes and links stay; text written straight into the field is kept as plain text.
  if (m_html && _txt->text() == m_htmlPlain) {
    _txt->setHtmlText(m_htmlSource);
  } else {
    m_html = false;
    _txt->setText(_txt->text());
  }
}

void TxtComponent::setFontSize(double size) {
  if (size == _fontSize) return;
  _fontSizeChanged = true;
  _fontSize = static_cast<int>(size);
  _format.size = size;
  applyFormat();
  // Runs the virtual setSize with the unchanged box, so that a subclass can place the field anew
  // for the new size.
  setSize(_width, _height);
}

void TxtComponent::setFontColor(const std::string& name) {
  auto it = _COLORS.find(name);
  const std::uint32_t color = it == _COLORS.end() ? 0x000000 : it->second;
  if (color == _fontColor) return;
  _fontColorChanged = true;
  _fontColor = color;
  _format.color = color;
  applyFormat();
}

void TxtComponent::setFontBlod(bool bold) {
  if (bold == _fontBlod) return;
  _fontBlod = bold;
  _format.bold = bold;
  applyFormat();
}

void TxtComponent::setText(const std::string& text) {
  // If the flag stayed set, new text equal to the old plain text would get the old markup back on
  // the next applyFormat.
  m_html = false;
  _txt->setText(text);
}

void TxtComponent::setHtmlText(const std::string& html) {
  _txt->setHtmlText(html);
  m_html = true;
  m_htmlSource = html;
  // Read back from the field rather than computed, so the comparison in applyFormat holds until
  // the field's text is changed directly.
  m_htmlPlain = _txt->text();
}

std::string TxtComponent::align() const {
  const auto value = _format.align.value_or(platform::TextFormatAlign::Left);
  for (const auto& [name, a] : kAligns) {
    if (a == value) return name;
  }
  return "left";
}

// An unknown name leaves the alignment as it was, though the text is still formatted again.
void TxtComponent::setAlign(const std::string& align) {
  for (const auto& [name, a] : kAligns) {
    if (align == name) _format.align = a;
  }
  applyFormat();
}

void TxtComponent::setUnderline(bool on) {
  _format.underline = on;
  applyFormat();
}

void TxtComponent::setDesignerParameter(const std::string& name, const std::string& value) {
  if (name == "fontSize") {
    setFontSize(parseNumber(value));
  } else if (name == "fontColor") {
    setFontColor(value);
  } else if (name == "fontBlod") {
    setFontBlod(parseBool(value));
  } else if (name == "text") {
    setText(value);
  } else if (name == "align") {
    setAlign(value);
  } else if (name == "underline") {
    setUnderline(parseBool(value));
  } else {
    BaseComponent::setDesignerParameter(name, value);
  }
}

}  // namespace ui
