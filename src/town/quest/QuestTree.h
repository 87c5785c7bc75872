#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "town/TaskData.h"

namespace town {

class QuestNode;

// The quest log's list: a column of groups, each a heading that opens and closes with a row
// per quest below it. Every drawing makes new groups and rows; the groups' `opened` is the
// only memory of which groups are open.
class QuestTree : public platform::Sprite {
 public:
  using Groups = std::vector<TaskData::LogGroup>;
  using Entry = TaskData::LogEntry;

  QuestTree();
  ~QuestTree() override;

  // Keeps a copy of the groups and draws them.
  void setDataProvider(Groups groups);
  const Groups& dataProvider() const { return m_groups; }
  // The sum of the groups' heights.
  double Height() const { return m_height; }
  void setOnExtend(std::function<void()> callback) { m_onExtend = std::move(callback); }
  void setOnDetail(std::function<void(int, const Entry&)> callback) {
    m_onDetail = std::move(callback);
  }
  void setOnRenderList(std::function<void()> callback) { m_onRenderList = std::move(callback); }
  // Stacks the groups with a gap of QuestLeaf::OffY, then onRenderList.
  void adjustNodePosition();
  // Removes the listeners of every row of every group.
  void clear();

  const std::vector<std::shared_ptr<QuestNode>>& nodes() const { return m_nodes; }

 private:
  void refreshHeight();

  Groups m_groups;
  std::vector<std::shared_ptr<QuestNode>> m_nodes;
  double m_height = 0;
  std::function<void()> m_onExtend = [] {};
  std::function<void(int, const Entry&)> m_onDetail = [](int, const Entry&) {};
  std::function<void()> m_onRenderList;
};

}  // namespace town
