#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace familywar {

// One ranking row, the symbol "DonatePersonBox" of the "Donate" movie: rank, name and
// donation, with the highlight under the pointer.
class DonatePersonBox : public core::BaseSpritePane, public core::IContent {
 public:
  DonatePersonBox();
  ~DonatePersonBox() override;

  void setName(const std::string& name);
  void setRank(int rank);
  void setDonate(std::uint32_t donate);
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  // Removes the listeners and takes the row off its parent.
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void setField(const char* name, const std::string& text);

  platform::DisplayObjectPtr m_light;
  platform::ListenerScope m_listeners;
};

}  // namespace familywar
