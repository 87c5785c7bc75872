#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "town/TaskData.h"

namespace town {

class QuestLeaf;
class QuestTree;

// One group of the quest tree: its heading row, and below it the container of its quest
// rows, shown while the group is open.
class QuestNode : public platform::Sprite {
 public:
  using Group = TaskData::LogGroup;
  using Entry = TaskData::LogEntry;

  explicit QuestNode(QuestTree* tree);
  ~QuestNode() override;

  // Draws the group, whose `opened` the heading writes back; the group outlives the node.
  void setDataProvider(Group* group);
  Group* dataProvider() const { return m_group; }
  // The heading's height when closed; open, the heading's height plus the bottom of the rows,
  // so an open group counts its heading twice.
  double Height() const { return m_height; }
  void setOnExtend(std::function<void()> callback) { m_onExtend = std::move(callback); }
  void setOnDetail(std::function<void(int, const Entry&)> callback) {
    m_onDetail = std::move(callback);
  }
  // Adds or removes the container of quest rows, then the tree stacks its groups again.
  void displayLeafContainer(bool shown);
  // The click reaction of quest row `index`: reports its entry.
  std::function<void(bool)> displayDetail(std::size_t index);
  // Removes the listeners of the heading and of every quest row and forgets the rows.
  void clear();

  const std::shared_ptr<QuestLeaf>& heading() const { return m_heading; }
  const std::vector<std::shared_ptr<QuestLeaf>>& leaves() const { return m_leaves; }

 private:
  void onHeading(bool opened);

  QuestTree* m_tree;
  Group* m_group = nullptr;
  std::shared_ptr<QuestLeaf> m_heading;
  platform::SpritePtr m_leafContainer;
  std::vector<std::shared_ptr<QuestLeaf>> m_leaves;
  double m_height = 0;
  std::function<void()> m_onExtend = [] {};
  std::function<void(int, const Entry&)> m_onDetail = [](int, const Entry&) {};
};

}  // namespace town
