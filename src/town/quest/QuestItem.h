#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "shell/paging/IPageGridItem.h"
#include "town/TaskData.h"

namespace town {

// One row cell of the phone quest panel, the symbol "QuestItem": the quest's name, its need
// and its rewards as HTML, the operate button (give up an accepted quest, go to the giver of
// an acceptable one) and, on accepted rows, the find-way button. Its datum is a
// TaskData::PhoneEntry; without one the cell hides.
class QuestItem : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  using Entry = TaskData::PhoneEntry;
  // The row and the HTML of its need.
  using Action = std::function<void(const Entry&, const std::string&)>;

  static constexpr const char* GIVE_UP = "放弃任务";
  static constexpr const char* ACCEPT = "接受任务";

  QuestItem();
  ~QuestItem() override;

  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  void setOnFindWay(Action callback) { m_onFindWay = std::move(callback); }
  void setOnOperate(Action callback) { m_onOperate = std::move(callback); }
  void clear() override;

 protected:
  void configBaseUI() override;

 private:
  void raise(const Action& action) const;

  Datum m_data;
  Action m_onFindWay;
  Action m_onOperate;
  platform::ListenerScope m_listeners;
};

}  // namespace town
