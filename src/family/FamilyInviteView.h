#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/SubView.h"

namespace family {

class FamilyInvite;

// The invite window: a free window, centred on the stage, that sends one invitation by name
// and closes without waiting for its result.
class FamilyInviteView : public core::SubView {
 public:
  FamilyInviteView();
  ~FamilyInviteView() override;

  // Opens the window; nothing while it is open.
  void show() override;
  // Takes the window off the window layer and drops it.
  void close() override;
  void clear() override;

  // Invites the player of that name (an empty name goes out zero-filled), tips and closes.
  void Iinvite(const std::string& name);

  const std::shared_ptr<FamilyInvite>& layoutObject() const { return m_layout; }

 private:
  void open();

  std::shared_ptr<FamilyInvite> m_layout;
};

}  // namespace family
