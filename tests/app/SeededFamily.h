#pragma once

#include <string>

#include "devserver/Accounts.h"
#include "family/Family.h"

namespace apptest {

// Stores a family of that name led and founded by the role, the role its leader; returns its
// GUID.
inline std::string foundFamily(devserver::Accounts& accounts, const std::string& leader,
                               const std::string& name) {
  devserver::FamilyStore::Family family;
  family.guid = accounts.newGuid();
  family.name = name;
  family.leader = leader;
  family.creator = leader;
  accounts.families().save(family);
  accounts.families().saveMember(
      {.role = leader, .family = family.guid, .post = family::Family::LEADER});
  return family.guid;
}

}  // namespace apptest
