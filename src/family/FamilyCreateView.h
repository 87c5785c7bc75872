#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace family {

class FamilyCreate;

// The family creation window: a name, one of the ten logos (the picker joins the window 80 ms
// after it is built) and the price. Create checks the name and the player, asks with the price
// and sends; the window waits for the creation's results, and on success gives way to the own
// family window.
class FamilyCreateView : public core::SubView {
 public:
  static constexpr int SIGN_DELAY_MS = 80;

  FamilyCreateView();
  ~FamilyCreateView() override;

  // Opens the window; nothing when it is open.
  void show() override;
  void onCreateFamily(const std::string& name, int logo);
  // The picker's choice, kept by the window.
  void onSelect(int logo);
  // Puts the picker's content into the window.
  void addSignLayer(const platform::DisplayObjectPtr& content);
  // Takes the window off the window layer and drops it with the picker.
  void close() override;
  void clear() override;

  const std::shared_ptr<FamilyCreate>& layoutObject() const { return m_layout; }
  // Whether a create request waits for its result.
  bool waiting() const { return !m_results.empty(); }

 private:
  void open();
  void send(const std::string& name, int logo);
  void onResult();

  std::shared_ptr<FamilyCreate> m_layout;
  core::DataListener m_onResult;
  platform::ListenerScope m_results;  // the result listener, from the send to a creation result
  platform::ListenerScope m_timers;   // the picker's delay of this build
};

}  // namespace family
