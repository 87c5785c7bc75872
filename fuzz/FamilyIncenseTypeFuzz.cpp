// An arbitrary game configuration through the incense modes' reader, each input in a fresh
// run: every mode's row, its values over the whole range of family levels, and their short
// number texts.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ConfigInput.h"
#include "core/RunContext.h"
#include "familywar/FamilyIncenseLang.h"
#include "familywar/FamilyIncenseType.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  core::RunContext run;
  if (!useAsGameConfig(bytes, size)) return 0;
  familywar::FamilyIncenseType::init();
  for (int mode = -1; mode <= 3; ++mode) {
    const familywar::JossStick* row = familywar::FamilyIncenseType::getFamilyIncenseByMode(mode);
    if (!row) continue;
    if (row->model != mode) std::abort();
    for (const int level : {INT_MIN, -1, 0, 1, 5, 100, INT_MAX}) {
      for (const std::int64_t value :
           {row->cost(level), row->reward(level), row->reputation(level)}) {
        if (familywar::FamilyIncenseLang::hundredFormat(value).empty()) std::abort();
      }
    }
  }
  return 0;
}
