#pragma once

#include <vector>

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "crafting/PetRecruitInfo.h"
#include "platform/core/declarations.h"

namespace crafting {

// The zoo's recruit offers for the run, one entry per `PetRecruit` row with its recruit state,
// which only the state push changes.
class PetRecruitData : public core::SubData {
 public:
  // The number of offers once the entries are built; 20 before.
  static int& MAX_RECRUIT_PET_CONUT();

  // The entries, index = position; the first read builds them from the configuration.
  const std::vector<PetRecruitInfo>& petRecruitList();
  // Push 598 (raw): an int8 mode; mode 0 or more, one pair of int8 position and int32 state;
  // a negative mode, an int8 count and that many pairs. The body is read whole first, so a
  // short one changes nothing; a position without an entry is skipped.
  void updatePetRecruit(platform::ByteArray& buffer);
  // The entries, in position order, whose reputation the player's reaches.
  std::vector<const PetRecruitInfo*> getOpenList();
  // The entry at that index, or null.
  const PetRecruitInfo* getPetByPos(int position);

  // The home table's recruit push.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::PET_RECRUIT_UPDATE,
                     &PetRecruitData::updatePetRecruit);
  }

 private:
  std::vector<PetRecruitInfo>& entries();

  std::vector<PetRecruitInfo> m_list;
  bool m_built = false;
};

}  // namespace crafting
