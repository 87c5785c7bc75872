#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/SubView.h"

namespace shell {

class Alert;

// The message box service: one box on the alert layer serves every caller.
class AlertView : public core::SubView {
 public:
  using Callback = std::function<void(unsigned button)>;

  // The box, made on first use from the "Alert" asset movie, which must be loaded.
  std::shared_ptr<Alert> alert();
  // The box exists and is up.
  bool boxVisible() const;

  // The text with a single confirm button.
  void confirm(const std::string& info, Callback callback = {});
  // Empty labels give the confirm and cancel texts.
  void confirmYesOrNo(const std::string& info, const std::string& yesLabel = "",
                      const std::string& noLabel = "", Callback callback = {});
  void showYesNoMsg(const std::string& info, const std::string& yesLabel = "",
                    const std::string& noLabel = "", Callback callback = {}) {
    confirmYesOrNo(info, yesLabel, noLabel, std::move(callback));
  }
  // A question with the confirm and cancel buttons; `yes` runs on the confirm button only.
  void ask(const std::string& info, std::function<void()> yes);
  // The connection notice (reason, or the closed text): a final box with one confirm
  // button that no later question replaces, so that its callback still runs.
  void socketClosed(const std::string& reason = "", const std::string& reason2 = "",
                    Callback callback = {});
  // Centres the box on the stage size clamped to the usable range.
  void reposition();

  void show() override {}
  // Hides the box; no callback runs.
  void close() override;
  void clear() override {}

 private:
  std::shared_ptr<Alert> m_alert;
};

}  // namespace shell
