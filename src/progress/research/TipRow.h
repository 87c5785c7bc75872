#pragma once

#include <string>
#include <vector>

namespace progress {

// One row of a research tip: a text row holds one text part; a list row lines its parts up,
// an icon part showing the icon file followed by its text.
struct TipRow {
  struct Part {
    std::string icon;  // a file of the common icon folder; empty for a text part
    std::string text;  // HTML
    bool operator==(const Part&) const = default;
  };
  std::vector<Part> parts;
  bool list = false;

  static TipRow text(std::string html) { return {{{"", std::move(html)}}, false}; }
  bool operator==(const TipRow&) const = default;
};

using TipRows = std::vector<TipRow>;

}  // namespace progress
