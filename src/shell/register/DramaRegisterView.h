#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace shell {

class DramaRegister;

// The story panel after character creation: plays the story with the new role's figure and,
// at its end, continues the login that the creation interrupted.
class DramaRegisterView : public core::SubView {
 public:
  // Shown in the story once the panel is open, also when handed over before that.
  void setRoleIcon(const platform::DisplayObjectPtr& figure);
  void show() override;
  void close() override;
  void clear() override;

  // The open panel's layout; null while closed.
  const std::shared_ptr<DramaRegister>& layout() const { return m_layout; }

 private:
  void open();
  void finish();

  std::shared_ptr<DramaRegister> m_layout;
  platform::DisplayObjectPtr m_figure;
  bool m_loading = false;
};

}  // namespace shell
