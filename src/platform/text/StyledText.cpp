/*
 * Holds text as code points beside a sorted list of format runs and changes the two together.
 * replace and applyFormat build a fresh run list and pass it through normalize, while append keeps
 * the list normalized by itself. The lookups rely on that order: formatAt does a binary search
 * over the run ends.
 */
#include "platform/text/StyledText.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace platform {

std::string StyledText::plainText() const { return toUtf8(m_text); }

void StyledText::clear() {
  m_text.clear();
  m_runs.clear();
}

// The runs stay normalized, so an addition at the end only meets the last run: a parser's
// appends cost each the length of what they add, not of the runs so far.
void StyledText::append(std::u32string_view text, const TextFormat& format) {
  if (text.empty()) return;
  const std::size_t begin = m_text.size();
  m_text.append(text);
  if (!m_runs.empty() && m_runs.back().end == begin && m_runs.back().format == format) {
    m_runs.back().end = m_text.size();
  } else {
    m_runs.push_back({begin, m_text.size(), format});
  }
}

// Keeps what lies before the range, inserts the new run, then shifts what lies behind. Replacing
// [2, 4) of a single run [0, 6) with three characters gives [0, 2), [2, 5) and [5, 7), which
// normalize joins again where formats are equal.
void StyledText::replace(std::size_t begin, std::size_t end, std::u32string_view text,
                         const TextFormat& format) {
  end = std::min(end, m_text.size());
  begin = std::min(begin, end);
  const std::size_t removed = end - begin;
  // Built aside because format may refer into m_runs, as when TextField::replaceText passes on
  // what formatAt returned.
  std::vector<TextRun> runs;
  runs.reserve(m_runs.size() + 2);
  for (const TextRun& r : m_runs) {
    if (r.begin < begin) runs.push_back({r.begin, std::min(r.end, begin), r.format});
  }
  if (!text.empty()) runs.push_back({begin, begin + text.size(), format});
  for (const TextRun& r : m_runs) {
    if (r.end > end) {
      const std::size_t from = std::max(r.begin, end);
      // Subtracting first cannot underflow: from is at least end, and end is at least removed.
      runs.push_back({from - removed + text.size(), r.end - removed + text.size(), r.format});
    }
  }
  m_text.replace(begin, removed, text);
  m_runs = std::move(runs);
  normalize();
}

// Splits the runs that the range cuts: applying to [3, 6) of a run [0, 10) gives [0, 3), [3, 6)
// and [6, 10), with only the middle one merged.
void StyledText::applyFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
  end = std::min(end, m_text.size());
  if (begin >= end) return;
  std::vector<TextRun> runs;
  runs.reserve(m_runs.size() + 2);
  for (const TextRun& r : m_runs) {
    const std::size_t a = std::max(r.begin, begin);
    const std::size_t b = std::min(r.end, end);
    if (a >= b) {
      runs.push_back(r);
      continue;
    }
    if (r.begin < a) runs.push_back({r.begin, a, r.format});
    TextFormat merged = r.format;
    merged.merge(format);
    runs.push_back({a, b, merged});
    if (b < r.end) runs.push_back({b, r.end, r.format});
  }
  m_runs = std::move(runs);
  normalize();
}

// Null only when there is no text. The pointer leads into m_runs, so it must not be used after the
// next change to the text or its formats.
const TextFormat* StyledText::formatAt(std::size_t i) const {
  if (m_runs.empty()) return nullptr;
  auto it = std::upper_bound(m_runs.begin(), m_runs.end(), i,
                             [](std::size_t v, const TextRun& r) { return v < r.end; });
  return it == m_runs.end() ? &m_runs.back().format : &it->format;
}

TextFormat StyledText::formatOf(std::size_t begin, std::size_t end) const {
  end = std::min(end, m_text.size());
  // An empty range reports the format at its start, or an unset one when there is no text.
  if (begin >= end) {
    const TextFormat* f = formatAt(begin);
    return f ? *f : TextFormat{};
  }
  bool first = true;
  TextFormat out;
  for (const TextRun& r : m_runs) {
    if (r.end <= begin || r.begin >= end) continue;
    if (first) {
      out = r.format;
      first = false;
    } else {
      out.intersect(r.format);
    }
  }
  return out;
}

// Drops empty runs and joins touching runs of equal format. Equality of two texts depends on this,
// since it compares the run lists directly.
void StyledText::normalize() {
  std::vector<TextRun> runs;
  runs.reserve(m_runs.size());
  for (TextRun& r : m_runs) {
    if (r.begin >= r.end) continue;
    if (!runs.empty() && runs.back().format == r.format && runs.back().end == r.begin) {
      runs.back().end = r.end;
    } else {
      runs.push_back(std::move(r));
    }
  }
  m_runs = std::move(runs);
}

}  // namespace platform
