#pragma once

#include <cstdint>
#include <functional>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "family/FamilyMember.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace family {

// One member row, the symbol "FamilyPersonBox" of the "FamilyPerson" movie: post, name,
// level, contributions, battle power, arena standing and presence in one colour by post (grey
// for an offline member), the sex mark, and the highlight under the pointer.
class FamilyPersonBox : public core::BaseSpritePane, public core::IContent {
 public:
  using Click = std::function<void(const FamilyMemberPtr&)>;

  static constexpr std::uint32_t LEADER_COLOR = 0xFF6600;
  static constexpr std::uint32_t ELDER_COLOR = 0xFFFF00;
  static constexpr std::uint32_t MEMBER_COLOR = 0xFFFFFF;
  static constexpr std::uint32_t OFFLINE_COLOR = 0x888888;

  FamilyPersonBox();
  ~FamilyPersonBox() override;

  // Keeps the member and draws the row with the values of this moment.
  void setData(const FamilyMemberPtr& member);
  const FamilyMemberPtr& data() const { return m_data; }
  void setOnClick(Click click) { m_onClick = std::move(click); }
  void showBg(bool on);
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void clear();

  // The colour of every text of the member's row.
  static std::uint32_t colorOf(const FamilyMember& member);

 protected:
  void configBaseUI() override;

 private:
  FamilyMemberPtr m_data;
  Click m_onClick;
  platform::DisplayObjectPtr m_bg;
  platform::DisplayObjectPtr m_shine;
  platform::MovieClipPtr m_sex;
  platform::ListenerScope m_listeners;
};

}  // namespace family
