#pragma once

#include <functional>
#include <memory>

#include "core/mvc/window/BaseSpritePane.h"
#include "family/FamilyMember.h"
#include "platform/core/ListenerScope.h"

namespace family {

// One member row of the family information window, the symbol "PersonBox" of the
// "FamilyView" movie: sex, name, post, level and arena standing in the post's colour (grey
// while offline), a striped background and a highlight while the pointer is over it.
class PersonBox : public core::BaseSpritePane {
 public:
  using ClickCallback = std::function<void(const FamilyMemberPtr&)>;

  PersonBox();
  ~PersonBox() override;

  platform::DisplayObjectPtr content() const { return Instance(); }
  const FamilyMemberPtr& data() const { return m_data; }
  // Draws the row for the member.
  void setData(FamilyMemberPtr member);
  void showBg(bool visible);
  void clear();

  // Runs with the row's member when the row is clicked.
  ClickCallback onClick;

 protected:
  void configBaseUI() override;

 private:
  FamilyMemberPtr m_data;
  platform::ListenerScope m_listeners;
};

}  // namespace family
