#pragma once

namespace role {

// The operations of the growth-point request (REFRESH_PET_POINT), each with its value field:
// add one point (-1), distribute a number of points (above 0), wash with an option (0 to 3).
struct PetPointOperateEnum {
  static constexpr int PET_GROW_REQUEST_ADD = 0;
  static constexpr int PET_GROW_REQUEST_DISTRIBUTE = 1;
  static constexpr int PET_GROW_REQUEST_WASH = 2;
};

}  // namespace role
