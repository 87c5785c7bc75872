#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/movie/declarations.h"
#include "platform/text/declarations.h"

namespace ui {

// Chat text whose emoticon and sex-mark codes ("*" and two digits) show as symbols laid over
// 24-point gaps. Grows downwards with its text; dispatches "change" after each text.
class ChatField : public platform::Sprite {
 public:
  using SymbolClass = std::function<platform::DisplayObjectPtr()>;

  // Registers or replaces the symbol class under its name ("eip" and two digits).
  static void addCountenance(const std::string& name, SymbolClass symbolClass);
  static void clearCountenances();
  // A new instance of the face of that name from the shared table; null when it has none.
  static platform::DisplayObjectPtr createCountenance(const std::string& name);

  // Height and opacity are kept but change nothing on screen.
  ChatField(double width, double height, platform::ApplicationDomainPtr domain = nullptr,
            double leading = 2, std::uint32_t textColor = 0xFFFFFF, double alpha = 0,
            int textSize = 20);

  void setText(const std::string& html);
  // Entries that are none are skipped.
  void setMultiText(const std::vector<std::optional<std::string>>& texts);
  void clear();

  const platform::TextFieldPtr& textField() const { return m_textField; }
  const platform::SpritePtr& emoticonLayer() const { return m_layer; }
  // The text field's height; the emoticons do not count.
  double height() const override;

  // The HTML with each code replaced by its gap, and the codes' digits in order.
  struct Replaced {
    std::string html;
    std::vector<std::string> codes;
  };
  static Replaced replaceCodes(const std::string& html, const std::string& placeholder);

 private:
  void show(const std::vector<std::string>& texts);
  platform::DisplayObjectPtr createSymbol(const std::string& name) const;

  static std::map<std::string, SymbolClass>& registry();

  platform::TextFieldPtr m_textField;
  platform::SpritePtr m_layer;
  std::vector<std::pair<std::string, platform::DisplayObjectPtr>> m_faces;  // shown, by name
  platform::ApplicationDomainPtr m_domain;
  double m_width;
  double m_height;
  double m_alpha;
};

}  // namespace ui
