#pragma once

#include <functional>

#include "core/CustomObject.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace progress {

// One category of the daily guide's column, the symbol "MiJiTypeBox" of the "MiJi" movie: the
// name `_TxtName` and the light `_McLight`, shown while pointed at or chosen.
class MiJiTypeBox : public core::BaseSpritePane {
 public:
  explicit MiJiTypeBox(const core::CustomObject::Record& row);
  ~MiJiTypeBox() override;

  const core::CustomObject::Record& row() const { return *m_row; }
  void setSelected(bool on);
  bool selected() const { return m_selected; }
  void setOnClick(std::function<void(MiJiTypeBox&)> callback) { m_onClick = std::move(callback); }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  const core::CustomObject::Record* m_row;  // the configuration's, kept for the run
  bool m_selected = false;
  platform::DisplayObjectPtr m_light;
  std::function<void(MiJiTypeBox&)> m_onClick;
  platform::ListenerScope m_listeners;
};

}  // namespace progress
