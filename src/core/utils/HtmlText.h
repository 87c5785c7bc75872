#pragma once

#include <cstdint>
#include <string>

namespace core {

// Small HTML fragments for the HTML text fields. The text is not escaped: text a player
// wrote must go through platform::escapeHtml first.
class HtmlText {
 public:
  static constexpr std::uint32_t Yellow = 0xFFFF00;
  static constexpr std::uint32_t Red = 0xFF0000;
  static constexpr std::uint32_t White = 0xFFFFFF;
  static constexpr std::uint32_t Green = 0x00FF00;
  static constexpr std::uint32_t Blue = 0x0000FF;
  static constexpr std::uint32_t Orange = 0xF7941D;
  static constexpr std::uint32_t Blue2 = 0x00AEEF;
  static constexpr std::uint32_t Yellow2 = 0xFFF200;
  static constexpr std::uint32_t Purple = 0xFF00FF;
  static constexpr std::uint32_t Gray = 0x888888;
  static constexpr std::uint32_t Green2 = 0x0BF113;

  // "#" and the colour in lower-case hex without leading zeros.
  static std::string hexColor(std::uint32_t color);

  // Bold, italic and underline inside the font element; the link and paragraph outside it.
  // The colour is written by hexColor (0x00FF00 gives "#ff00").
  static std::string format(const std::string& text, std::uint32_t size = 20,
                            std::uint32_t color = 0, const std::string& font = "",
                            bool bold = false, bool italic = false, bool underline = false,
                            const std::string& href = "", const std::string& align = "");

  static std::string yellow(const std::string& text) { return format(text, 12, Yellow); }
  static std::string red(const std::string& text) { return format(text, 12, Red); }
  static std::string white(const std::string& text) { return format(text, 12, White); }
  static std::string green(const std::string& text) { return format(text, 20, Green); }
  static std::string blue(const std::string& text) { return format(text, 12, Blue); }
  static std::string orange(const std::string& text) { return format(text, 12, Orange); }
  static std::string blue2(const std::string& text) { return format(text, 12, Blue2); }
  static std::string yellow2(const std::string& text) { return format(text, 12, Yellow2); }
  static std::string purple(const std::string& text) { return format(text, 12, Purple); }
  static std::string gray(const std::string& text) { return format(text, 12, Gray); }
};

}  // namespace core
