#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace family {

// One member or applicant of a family, as the member list gives it.
struct FamilyMember {
  std::string guid;
  std::string name;
  int sex = 0;   // 1 male, 2 female, from the role model
  int post = 0;  // 0 applicant, 1 member, 2 elder, 3 leader
  int level = 0;
  std::uint32_t TodayGx = 0;
  std::uint32_t ALLGx = 0;
  std::uint32_t TodayDonate = 0;
  std::uint32_t ALLDonate = 0;
  int battlePower = 0;
  int sportsGroup = -1;     // arena group; -1 none
  int sportsPosition = -1;  // arena position from 0; -1 none
  // 0 online; else seconds offline when the member list arrived.
  std::uint32_t offlineTime = 0;

  bool online() const { return offlineTime == 0; }
  // "成员", "长老", "族长"; empty for any other post.
  std::string posDes() const;
  // The arena group as a Roman numeral, "-", the position from 1 ("III-5"); "--" without.
  std::string sportsPos() const;
  // The age of the going offline; "当前" online or under a minute.
  std::string offlineTimeStr() const;
  bool isself() const;
};

using FamilyMemberPtr = std::shared_ptr<FamilyMember>;

}  // namespace family
