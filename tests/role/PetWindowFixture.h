/*
 * Extends the role fixture with the pet window's movie and a helper that registers carried pets.
 * The constructor puts the movie file into the package and waits for its load to finish, so a test
 * body can build pet panels at once. The base is a template parameter, which gives the same setup
 * over a plain window fixture or over the one with the HUD.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "RoleInfoFixture.h"
#include "character/PetData.h"
#include "core/mvc/window/LoadResponder.h"
#include "launcher/URI.h"

namespace role::testing {

// The character panel's fixture with the pet window's movie "RoleInfo" loaded as well.
template <class Base>
class PetWindowFixtureOf : public RoleInfoFixtureOf<Base> {
 protected:
  using Base::inPackage;
  using Base::readFile;
  using Base::view;
  using Base::waitFor;

  PetWindowFixtureOf() {
    const std::string file = std::string("assets/pet_attribute") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    bool loaded = false;
    view->loadResources({"RoleInfo"},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    EXPECT_TRUE(waitFor([&] { return loaded; }));
  }

  // An own (or inspected) carried pet in the slot.
  static character::PetPtr addPet(int slot, const std::string& guid, const std::string& name,
                                  int level, bool own = true) {
    // The same flag picks the factory here and the list in addPet() below; the two have to agree
    // for the pet to be found again on the right side.
    const auto pet = own ? character::PetData::newPet() : character::PetData::newOtherPet();
    pet->guid = guid;
    pet->info.id = guid;
    pet->info.name = name;
    pet->info.level = level;
    pet->tableId = 7;
    pet->info._tableId = 7;
    pet->avatarInfo.sign = "pet_" + name;
    character::PetData::addPet(character::PetData::PET_VECTOR_LIST, pet, slot, false, own);
    return pet;
  }
};

using PetWindowFixture = PetWindowFixtureOf<shell::testing::WindowFixture>;
using PetWindowPanelFixture = PetWindowFixtureOf<shell::testing::HudFixture>;

}  // namespace role::testing
