#pragma once

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace crafting {

// The pet recruit offers' model; the recruit windows read the push it takes whole.
class PetRecruitData : public core::SubData {
 public:
  void updatePetRecruit(platform::ByteArray&) {}
  // The home table's recruit push.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::PET_RECRUIT_UPDATE,
                     &PetRecruitData::updatePetRecruit);
  }
};

}  // namespace crafting
