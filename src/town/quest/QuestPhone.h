#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "town/quest/QuestItem.h"

namespace shell {
class PageGrid;
}

namespace town {

// The phone quest panel, the symbol "Win" of the "QuestPhone" movie: the accepted and
// acceptable tabs (`_McTab0`, `_McTab1`, each with its highlight `_light` and label `_text`)
// over a paged list of three rows, which stands where the first cell `_item0` stood.
class QuestPhone : public core::TitleWindow, public core::IContent {
 public:
  using Entries = std::vector<TaskData::PhoneEntry>;

  static constexpr int QUEST_TYPE_ACCEPTED = 0;
  static constexpr int QUEST_TYPE_ACCEPTABLE = 1;
  static constexpr int ROWS = 3;
  static constexpr int ROW_GAP = 9;

  QuestPhone();
  ~QuestPhone() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  void setOnTypeChange(std::function<void(int)> callback) { m_onTypeChange = std::move(callback); }
  void setOnFindWay(QuestItem::Action callback) { m_onFindWay = std::move(callback); }
  void setOnOperate(QuestItem::Action callback) { m_onOperate = std::move(callback); }
  // Both give the rows to the paged list, which stays on its page as far as it has one.
  void renderAccepted(const Entries& rows);
  void renderAcceptable(const Entries& rows);
  // Lights the tab of that kind, makes it current and reports it, also when it was current.
  void setCurrQuestType(int kind);
  int currQuestType() const { return m_kind; }
  const std::shared_ptr<shell::PageGrid>& grid() const { return m_grid; }
  void clear();

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void render(const Entries& rows);
  platform::DisplayObjectContainerPtr tab(int kind) const;

  int m_kind = QUEST_TYPE_ACCEPTED;
  std::shared_ptr<shell::PageGrid> m_grid;
  std::vector<std::shared_ptr<QuestItem>> m_items;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  std::function<void(int)> m_onTypeChange;
  QuestItem::Action m_onFindWay;
  QuestItem::Action m_onOperate;
  platform::ListenerScope m_listeners;
};

}  // namespace town
