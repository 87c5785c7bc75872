#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/window/SubView.h"
#include "shell/tip/TipType.h"

namespace shell {

class ITip2;
class Tip2;

// The pop-up notice service: one notice with icon, title and content, centred over the
// windows and the message box for one second. A new notice replaces the one up, and one
// asked for while the notice's movie loads replaces the one waiting.
class Tip2View : public core::SubView {
 public:
  // The title as given; no content shows the default content text.
  void showTip(const std::string& title, std::optional<std::string> content = std::nullopt,
               int type = TipType::TIP);
  // Hides the notice at once.
  void hideTip();
  // Centres the notice on the usable stage.
  void reposition();
  // The notice, made on first use on the tip layer; the "Tip2" movie must be loaded.
  ITip2& tip();

  void show() override {}
  void close() override {}
  void clear() override {}

 private:
  struct Request {
    std::string title;
    std::optional<std::string> content;
    int type = TipType::TIP;
  };

  std::shared_ptr<Tip2> m_tip;
  std::optional<Request> m_request;
};

}  // namespace shell
