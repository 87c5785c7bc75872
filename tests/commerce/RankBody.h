#pragma once

#include <cstdint>
#include <string>

#include "commerce/RankInfo.h"
#include "support/BodyWriter.h"

namespace commerce::testing {

// A row of a ranking reply as the server writes it; place counted from 0.
struct RankRow {
  std::string guid;
  int place = 0;
  std::string name;
  int level = 1;
  std::uint32_t value = 0;
  int sex = 1;
  int profession = 1;
};

// Reply 1013: the requester's GUID, the kind, then the rows given and empty rows up to 50.
class RankBody : public support::BodyWriter<RankBody> {
 public:
  explicit RankBody(int kind, const std::string& requester = "00000000000000a1") {
    guid(requester).i32(kind);
  }
  RankBody& row(const RankRow& r) {
    guid(r.guid).i32(r.place).i32(r.place + 7);
    std::string field = r.name;
    field.resize(32, '\0');
    for (const char c : field) i8(c);
    i8(r.sex).i32(3).i8(r.profession).i32(r.level).i32(static_cast<std::int32_t>(r.value));
    ++m_rows;
    return *this;
  }
  // Empty rows up to the reply's 50, alternating the two GUIDs that mean no player.
  RankBody& pad() {
    while (m_rows < RankInfo::MAX_NUM) row({m_rows % 2 ? "0" : "ffffffffffffffff", 0, ""});
    return *this;
  }

 private:
  std::size_t m_rows = 0;
};

}  // namespace commerce::testing
