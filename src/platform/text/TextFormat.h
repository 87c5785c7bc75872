#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class TextFormatAlign { Left, Center, Right, Justify };

// Character and paragraph formatting. An unset field means "leave as is" when the format is
// applied to text, and "mixed" when it is read back from a range.
struct TextFormat {
  std::optional<std::string> font;
  std::optional<double> size;          // pixels
  std::optional<std::uint32_t> color;  // 0xRRGGBB
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<TextFormatAlign> align;
  std::optional<double> leading;  // extra pixels below each line
  std::optional<double> letterSpacing;
  std::optional<double> indent;  // first line of a paragraph
  std::optional<double> leftMargin;
  std::optional<double> rightMargin;
  std::optional<std::string> url;
  std::optional<std::string> target;

  // Copies every field set in `over` onto this format.
  void merge(const TextFormat& over);
  // Keeps only the fields equal in both (used when reading the format of a range).
  void intersect(const TextFormat& other);
  // Fills the unset fields with the runtime's defaults ("Times New Roman" 12 px black, left).
  static TextFormat defaults();

  bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
