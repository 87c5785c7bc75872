/*
 * Builds the byte bodies of family replies, so that tests can feed the model what a server would
 * send. Slot and Row hold readable values with defaults, and FamilyBody writes them in wire order
 * through chained calls that return the same writer. Fields have fixed widths and no separators,
 * so a value left out or put in another order shifts everything after it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "support/BodyWriter.h"

namespace family::testing {

constexpr const char* kNone = "ffffffffffffffff";
constexpr const char* kOwn = "00000000000000a1";
constexpr const char* kFamilyA = "00000000000000f1";
constexpr const char* kFamilyB = "00000000000000f2";

// One slot of a member list.
struct Slot {
  // A default slot is an unoccupied one: tests append slot({}) to fill a member list up to its
  // full length.
  std::string guid = kNone;
  std::string name;
  int model = 0;
  int post = 0;
  int level = 1;
  std::uint32_t todayDonate = 0;
  std::uint32_t allDonate = 0;
  int group = -1;
  int position = -1;
  std::uint32_t offline = 0;
  std::uint32_t todayGx = 0;
  std::uint32_t allGx = 0;
  int power = 0;
};

// One row of a family list.
struct Row {
  std::string guid;
  std::string name;
  int rank = 0;  // as sent, from 0
  int level = 1;
  std::uint32_t exp = 0;
  int refuse = 0;
  int members = 5;
  int activity = 7;
  std::string leader = "族长甲";
};

// The bodies of the family replies, little-endian as the server writes them.
class FamilyBody : public support::BodyWriter<FamilyBody> {
 public:
  // Writes exactly width bytes: a short value is padded with zeros, a longer one is cut. The width
  // counts bytes, not characters, so 32 holds ten Chinese characters of three UTF-8 bytes each,
  // and an eleventh would be split.
  FamilyBody& text(const std::string& value, std::size_t width) {
    std::string field = value;
    field.resize(width, '\0');
    for (const char c : field) i8(static_cast<unsigned char>(c));
    return *this;
  }
  // Takes 96 bytes: a guid of 20, a name of 32 and eleven integers. The order differs from the
  // struct's, with both Gx values ahead of the donations. The casts keep the bit pattern, so
  // unsigned values above the signed range still arrive whole.
  FamilyBody& slot(const Slot& s) {
    guid(s.guid).text(s.name, 32).i32(s.model).i32(s.post).i32(s.level);
    i32(static_cast<std::int32_t>(s.todayGx)).i32(static_cast<std::int32_t>(s.allGx));
    return i32(static_cast<std::int32_t>(s.todayDonate))
        .i32(static_cast<std::int32_t>(s.allDonate))
        .i32(s.power)
        .i32(s.group)
        .i32(s.position)
        .i32(static_cast<std::int32_t>(s.offline));
  }
  // Takes 124 bytes, with the rank written twice.
  FamilyBody& row(const Row& r) {
    guid(r.guid).text(r.name, 32).i32(3).text(r.leader, 32).i32(r.members).i32(0).i32(r.level);
    return i32(static_cast<std::int32_t>(r.exp))
        .i32(r.activity)
        .i32(r.rank)
        .i32(r.rank)
        .i32(r.refuse)
        .i32(0);
  }
  FamilyBody& event(int type, std::uint32_t time, const std::string& content) {
    return i32(type).i32(static_cast<std::int32_t>(time)).text(content, 100);
  }
  // A detail of 464 bytes.
  FamilyBody& detail(const std::string& family, const std::string& name, const std::string& leader,
                     int level, int guard) {
    guid(family).text(name, 32).i32(4).i32(0).guid(leader).guid(leader).text("族长甲", 32);
    i32(3).i32(0).i32(level).i32(500).i32(60).i32(1).i32(1).i32(0).i32(0);
    return text("公告", 256).text("12345", 32).i32(77).i32(guard);
  }
  // A detail of 464 bytes with the row's figures and that notice.
  FamilyBody& detail(const Row& r, const std::string& placard = "") {
    // The own player's guid fills both guid fields after the name, whatever leader name the row
    // gives.
    guid(r.guid).text(r.name, 32).i32(4).i32(0).guid(kOwn).guid(kOwn).text(r.leader, 32);
    i32(r.members).i32(0).i32(r.level).i32(static_cast<std::int32_t>(r.exp)).i32(r.activity);
    i32(r.rank).i32(r.rank).i32(0).i32(r.refuse);
    return text(placard, 256).text("", 32).i32(0).i32(0);
  }
};

}  // namespace family::testing
