#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"

namespace family {

class FamilyName;

// The rename dialog beside the own family window: checks the new name, the post's right and
// the price, asks, sends, and waits for the rename's results; success closes it.
class FamilyNameView : public core::SubView {
 public:
  FamilyNameView();
  ~FamilyNameView() override;

  // Opens the dialog; nothing when it is open.
  void show() override;
  void onNameFamily(const std::string& name);
  void close() override;
  void clear() override;

  const std::shared_ptr<FamilyName>& layoutObject() const { return m_layout; }
  // Whether a rename waits for its result.
  bool waiting() const { return !m_results.empty(); }

 private:
  void open();
  void send(const std::string& name);
  void onResult();

  std::shared_ptr<FamilyName> m_layout;
  core::DataListener m_onResult;
  platform::ListenerScope m_results;  // the result listener, from the send to a rename result
};

}  // namespace family
