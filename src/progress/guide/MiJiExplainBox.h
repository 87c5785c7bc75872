#pragma once

#include <functional>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace progress {

class MiJiInfo;

// One entry icon of the guide's explanation page, the symbol "MiJiExplainBox" of the "MiJi"
// movie: the name `_TxtName`, the picture holder `_McIcon` (its authored child goes; the
// picture "icons/miji/<id>.jpg" takes its place) and the selection mark `_McSelected`.
class MiJiExplainBox : public core::BaseSpritePane {
 public:
  explicit MiJiExplainBox(MiJiInfo& entry);
  ~MiJiExplainBox() override;

  MiJiInfo& data() const { return *m_entry; }
  void setSelected(bool on);
  bool selected() const;
  void setOnClick(std::function<void(MiJiInfo&)> callback) { m_onClick = std::move(callback); }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  MiJiInfo* m_entry;  // the model's, which lives for the run
  platform::DisplayObjectPtr m_selected;
  std::function<void(MiJiInfo&)> m_onClick;
  platform::ListenerScope m_listeners;
};

}  // namespace progress
