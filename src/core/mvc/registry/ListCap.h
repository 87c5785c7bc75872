#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

// The cut of a list reply that the client keeps at most `cap` rows of: every record of the
// reply is read, and the rows its window shows first are kept, so a reply in any order keeps
// the same rows. At most cap + 1 rows are held while reading.
class ListCap {
 public:
  // Reads `count` records with `read` (a record it returns empty is dropped) and keeps the
  // `cap` ones that `before` puts first; rows `before` does not tell apart keep the reply's
  // order, so the first of equals are kept. They come back in the order of the reply. A count
  // over the cap is logged with the list's name.
  template <typename Read, typename Before>
  static auto keepFirst(std::size_t count, std::size_t cap, const char* list, Read read,
                        Before before) {
    using Row = typename std::invoke_result_t<Read&>::value_type;
    struct Kept {
      std::size_t order;
      Row row;
    };
    // The heap's top is the row kept last: the one the next better row pushes out.
    const auto keptBefore = [&before](const Kept& a, const Kept& b) {
      if (before(a.row, b.row)) return true;
      if (before(b.row, a.row)) return false;
      return a.order < b.order;
    };
    std::vector<Kept> kept;
    kept.reserve(std::min(count, cap) + 1);
    for (std::size_t i = 0; i < count; ++i) {
      std::optional<Row> row = read();
      if (!row) continue;
      if (kept.size() == cap && (cap == 0 || !before(*row, kept.front().row))) continue;
      kept.push_back({i, std::move(*row)});
      std::push_heap(kept.begin(), kept.end(), keptBefore);
      if (kept.size() > cap) {
        std::pop_heap(kept.begin(), kept.end(), keptBefore);
        kept.pop_back();
      }
    }
    if (count > cap) logCut(count, cap, list);
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.order < b.order; });
    std::vector<Row> rows;
    rows.reserve(kept.size());
    for (Kept& k : kept) rows.push_back(std::move(k.row));
    return rows;
  }

 private:
  static void logCut(std::size_t count, std::size_t cap, const char* list);
};

}  // namespace core
