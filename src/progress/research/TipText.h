#pragma once

#include <array>
#include <string>

namespace progress::tiptext {

// The bead icons in bead order (metal, wood, water, fire, earth).
inline const std::array<std::string, 5> LzIconNames = {"jin.png", "mu.png", "shui.png",
                                                       "huo.png", "tu.png"};
inline constexpr const char* TimeIcon = "shijianxiao.png";

inline std::string title(const std::string& text) {
  return "<b><font size='14'>" + text + "</font></b>";
}
inline std::string red(const std::string& text) {
  return "<font color='#ff0000'>" + text + "</font>";
}
inline std::string redWhen(bool on, const std::string& text) { return on ? red(text) : text; }

}  // namespace progress::tiptext
