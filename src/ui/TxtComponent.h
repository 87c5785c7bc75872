#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "ui/BaseComponent.h"

namespace ui {

// The base of the controls with one line of text: its field, the format applied to it
// (font from the skin, size and colour from the skin until set), a black outline glow, and
// the twelve colour names.
class TxtComponent : public BaseComponent {
 public:
  // The colour names in the order offered to layouts.
  static const std::vector<std::pair<std::string, std::uint32_t>>& colorNames();

  int fontSize() const { return _fontSize; }
  void setFontSize(double size);
  // The stored colour as decimal digits.
  std::string fontColor() const { return std::to_string(_fontColor); }
  // A colour name; a name outside the table gives black.
  void setFontColor(const std::string& name);
  bool fontBlod() const { return _fontBlod; }
  void setFontBlod(bool bold);
  // Plain text (markup removed).
  std::string text() const { return _txt->text(); }
  void setText(const std::string& text);
  void setHtmlText(const std::string& html);
  // "left", "center" or "right".
  std::string align() const;
  void setAlign(const std::string& align);
  bool underline() const { return _format.underline.value_or(false); }
  void setUnderline(bool on);
  const std::shared_ptr<platform::TextField>& textField() const { return _txt; }

  void setDesignerParameter(const std::string& name, const std::string& value) override;

 protected:
  TxtComponent();

  void init() override;
  void initSkin() override;
  // The field's default format becomes _format and the field's text, plain or HTML, is
  // formatted anew, so its markup and links stay.
  void applyFormat();

  platform::TextFormat _format;
  int _fontSize = 12;
  bool _fontSizeChanged = false;
  std::uint32_t _fontColor = 0xDCECAB;
  bool _fontColorChanged = false;
  bool _fontBlod = false;
  std::map<std::string, std::uint32_t> _COLORS;
  std::shared_ptr<platform::TextField> _txt;

 private:
  bool m_html = false;  // the field's text was last set as HTML
  std::string m_htmlSource;
  std::string m_htmlPlain;  // its plain text, to notice text written into the field since
};

}  // namespace ui
