#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace family {

class FamilyKT;

// The group-number dialog beside the own family window: OK sends the typed digits, even
// none, and closes it; the server's verdict comes as a result text.
class FamilyKTView : public core::SubView {
 public:
  static constexpr const char* LOAD_TEXT = "加载资源";

  FamilyKTView();
  ~FamilyKTView() override;

  // Opens the dialog; nothing when it is open.
  void show() override;
  void close() override;
  void clear() override;

  const std::shared_ptr<FamilyKT>& layoutObject() const { return m_layout; }

 private:
  void open();
  void onOk(const std::string& text);

  std::shared_ptr<FamilyKT> m_layout;
};

}  // namespace family
