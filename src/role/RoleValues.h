#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace character {
struct PlayerRoleInfo;
}

namespace role {

// The values that the player page and the pet page show, each with its label on either page
// (null where a page does not show it) and its text: numbers at their shortest, whole values
// without a decimal point, percentages with "%".
struct RoleValue {
  const char* player;
  const char* pet;
  std::string (*text)(const character::PlayerRoleInfo&);
};

const std::vector<RoleValue>& roleValues();

// The hover explanation of a value's area (`…Back`), in the order they are registered.
struct RoleTip {
  const char* area;
  std::string (*text)();
};

const std::vector<RoleTip>& roleTips();

// The explanations of a pet record's sixteen areas, which the pet page and the pet window
// share, in the order they are registered.
const std::vector<RoleTip>& petRecordTips();

// The colour of a pet's name, from its growth grade.
std::uint32_t nameColour(const character::PlayerRoleInfo& record);

// The value with exactly two decimals.
std::string twoDecimals(double value);

}  // namespace role
