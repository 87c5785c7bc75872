#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/BodyWriter.h"

namespace family::testing {

// One family as the list and detail replies carry it.
struct FamilyRow {
  std::string guid = "";
  std::string name = "";
  int members = 5;
  int rank = 0;  // from 0, as sent
  bool refuses = false;
  int level = 2;
  std::string leader = "族长甲";
  std::uint32_t exp = 300;
  int activity = 40;
  std::string placard = "";
};

// One slot of a member list reply.
struct MemberSlot {
  std::string guid = "";
  std::string name = "";
  int post = 1;
  int level = 20;
  std::uint32_t offline = 0;  // the server time the member went offline; 0 online
  int sportsGroup = -1;
  int sportsPosition = -1;
};

// The family replies the list and information windows read: list 772, detail 773, member
// list 780, own applications 784 and operation result 771.
class SearchBody : public support::BodyWriter<SearchBody> {
 public:
  SearchBody& text(const std::string& value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) i8(i < value.size() ? value[i] : 0);
    return *this;
  }
  static SearchBody list(const std::vector<FamilyRow>& rows) {
    SearchBody body;
    body.i32(static_cast<int>(rows.size()));
    for (const FamilyRow& row : rows) {
      body.guid(row.guid).text(row.name, 32).i32(1).text(row.leader, 32).i32(row.members);
      body.i32(0).i32(row.level).i32(static_cast<std::int32_t>(row.exp)).i32(row.activity);
      body.i32(row.rank).i32(row.rank).i32(row.refuses ? 1 : 0).i32(0);  // 120 bytes, then 4
    }
    return body;
  }
  static SearchBody detail(const FamilyRow& row) {
    SearchBody body;
    body.guid(row.guid).text(row.name, 32).i32(1).i32(0).guid("leader-0001").guid("leader-0001");
    body.text(row.leader, 32).i32(row.members).i32(0).i32(row.level);
    body.i32(static_cast<std::int32_t>(row.exp)).i32(row.activity).i32(row.rank).i32(row.rank);
    body.i32(0).i32(row.refuses ? 1 : 0).text(row.placard, 256).text("", 32).i32(0).i32(0);
    return body;
  }
  // Thirty slots: the members given, then empty ones.
  static SearchBody members(const std::string& family, const std::vector<MemberSlot>& slots) {
    SearchBody body;
    body.guid(family);
    for (std::size_t i = 0; i < 30; ++i) {
      const MemberSlot slot = i < slots.size() ? slots[i] : MemberSlot{.guid = "ffffffffffffffff"};
      body.guid(slot.guid).text(slot.name, 32).i32(0).i32(slot.post).i32(slot.level);
      body.i32(0).i32(0).i32(0).i32(0).i32(0).i32(slot.sportsGroup).i32(slot.sportsPosition);
      body.i32(static_cast<std::int32_t>(slot.offline));
    }
    return body;
  }
  static SearchBody applications(const std::vector<std::string>& guids) {
    SearchBody body;
    body.i32(static_cast<int>(guids.size()));
    for (const std::string& guid : guids) body.guid(guid);
    return body;
  }
  // The four numbers, then the family GUID where the code carries one.
  static SearchBody result(int code, const std::string& family = "") {
    SearchBody body;
    body.i32(code).i32(0).i32(0).i32(0);
    if (!family.empty()) body.guid(family);
    return body;
  }
};

}  // namespace family::testing
