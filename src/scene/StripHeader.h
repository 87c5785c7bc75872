#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace scene {

// The header of a frame strip: the attributes of the one XML element in the strip movie's
// `_TFXML` text. Absent or unreadable numbers read 0; whole numbers are cut toward zero.
struct StripHeader {
  // Texts longer than this are refused.
  static constexpr std::size_t MAX_TEXT = 64 * 1024;
  // Offsets and hit sizes are cut to ±this many pixels.
  static constexpr int MAX_OFFSET = 1000000;

  int dir = 0;
  double Width = 0, Height = 0;
  int Frame = 0;
  int X = 0, Y = 0;
  int NameX = 0, NameY = 0;
  double shadowX = 0, shadowY = 0;
  int hitWidth = 0, hitHeight = 0;
  int Time = 0;
  // The element written back without `dir` and `speed`.
  std::string xml;

  // nullopt for a text that is too long or holds no element.
  static std::optional<StripHeader> read(std::string_view text);

  // The cells a strip bitmap of that size holds by this header: the cell size cut to the
  // bitmap (and to whole pixels when `whole`), and the count bounded by how many cells of that
  // width fit side by side. Cells narrower or lower than a pixel give no cells.
  struct Cells {
    double width = 0, height = 0;
    int count = 0;
  };
  Cells cellsIn(int bitmapWidth, int bitmapHeight, bool whole) const;
};

}  // namespace scene
