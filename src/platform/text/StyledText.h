#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

namespace platform {

// A span of characters [begin, end) sharing one format with every field set.
struct TextRun {
  std::size_t begin;
  std::size_t end;
  TextFormat format;

  bool operator==(const TextRun&) const = default;
};

// Text as code points with formatting runs that cover it without gaps. Adjacent runs always
// differ in format. Line breaks are '\n'; each one ends a paragraph.
class StyledText {
 public:
  const std::u32string& text() const { return m_text; }
  std::string plainText() const;
  std::size_t length() const { return m_text.size(); }
  bool empty() const { return m_text.empty(); }
  const std::vector<TextRun>& runs() const { return m_runs; }

  void clear();
  void append(std::u32string_view text, const TextFormat& format);
  // Replaces [begin, end) (clamped to the text) with text in the given format.
  void replace(std::size_t begin, std::size_t end, std::u32string_view text,
               const TextFormat& format);
  // Merges the set fields of format into the characters of [begin, end).
  void applyFormat(const TextFormat& format, std::size_t begin, std::size_t end);

  // The format of character i; the last character's for i at or past the end.
  const TextFormat* formatAt(std::size_t i) const;
  // The fields that all characters of [begin, end) share.
  TextFormat formatOf(std::size_t begin, std::size_t end) const;

  bool operator==(const StyledText&) const = default;

 private:
  void normalize();

  std::u32string m_text;
  std::vector<TextRun> m_runs;
};

}  // namespace platform
