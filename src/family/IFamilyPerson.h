#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"
#include "family/FamilyMember.h"
#include "family/FamilyTabs.h"

namespace shell {
class ITip;
}  // namespace shell

namespace family {

class Family;

// The members window as its controller reaches it.
class IFamilyPerson : public core::IContent {
 public:
  using MemberAction = std::function<void(const FamilyMemberPtr&)>;

  // Rebuilds the rows from the family's member list, in its order.
  virtual void updateFamilyPerson(const Family& family) = 0;
  // The hover-tip service that opens the row menu.
  virtual void setTip(shell::ITip* tip) = 0;
  virtual FamilyTabs& tabs() = 0;
  virtual void clear() = 0;

  std::function<void()> onClose;
  // The row menu's actions, each with the tapped member.
  MemberAction onLookUp;
  MemberAction onAddFriend;
  MemberAction onBecomeLeader;
  MemberAction onBecomeElders;
  MemberAction onBecomeMember;
  MemberAction onDrivenOut;
};

}  // namespace family
