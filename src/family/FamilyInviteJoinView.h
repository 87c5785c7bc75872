#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/SubView.h"
#include "core/protocols/DataUtils.h"

namespace family {

class FamilyInviteJoin;

// The invitation dialog the invited player sees: the push of an invitation fills the fields
// and shows it; accepting applies to that family as invited.
class FamilyInviteJoinView : public core::SubView {
 public:
  FamilyInviteJoinView();
  ~FamilyInviteJoinView() override;

  // Takes the model's latest invitation into the fields, then opens the dialog or writes
  // them into the open one.
  void show() override;
  // Takes the dialog off the window layer and drops it.
  void close() override;
  void clear() override;

  // Applies to the family as invited, then closes.
  void Ok();

  const std::shared_ptr<FamilyInviteJoin>& layoutObject() const { return m_layout; }

  // The invitation shown: inviter, family, its GUID, level and member count.
  std::string name;
  std::string familyname;
  std::string guid = core::DataUtils::GUID_INVALID;
  int level = 0;
  int count = 0;
  // The family line's fourth value, which no invitation carries.
  int active = 0;

 private:
  void takeInvitation();
  void open();
  void fill();

  std::shared_ptr<FamilyInviteJoin> m_layout;
};

}  // namespace family
