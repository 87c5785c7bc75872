/*
 * Builds the rows of one group and opens or closes them. A heading click arrives in onHeading(),
 * which stores the state in the group, adds or removes the row container, has the tree stack its
 * nodes again and then reports the new height through m_onExtend. Quest rows report their entry
 * through m_onDetail.
 */
#include "town/quest/QuestNode.h"

#include "town/quest/QuestLeaf.h"
#include "town/quest/QuestTree.h"

namespace town {

QuestNode::QuestNode(QuestTree* tree)
    : m_tree(tree), m_leafContainer(std::make_shared<platform::Sprite>()) {}

QuestNode::~QuestNode() = default;

void QuestNode::setDataProvider(Group* group) {
  m_group = group;
  m_heading = std::make_shared<QuestLeaf>(true);
  m_heading->setText(group->name);
  m_heading->setOnClick([this](bool opened) { onHeading(opened); });
  m_heading->addEvent();
  addChild(m_heading->content());
  const double headingHeight = m_heading->height();
  m_leafContainer->setY(headingHeight + QuestLeaf::OffY);
  double y = 0;
  for (std::size_t i = 0; i < group->value.size(); ++i) {
    const Entry& entry = group->value[i];
    auto leaf = std::make_shared<QuestLeaf>(false, entry.state);
    leaf->setText(entry.name);
    // Each row starts below the one before it: with rows 20 high, the positions are 0, 24, 48.
    if (i > 0) y += m_leaves.back()->height() + QuestLeaf::OffY;
    leaf->setY(y);
    leaf->setOnClick(displayDetail(i));
    leaf->addEvent();
    m_leafContainer->addChild(leaf->content());
    m_leaves.push_back(leaf);
    // Opening the focused row selects it and reports its detail at once, so setOnDetail() must
    // come before setDataProvider().
    if (entry.focus == 1) leaf->open(true);
  }
  m_height = headingHeight;
  // open() takes the state to leave, hence the inverted test: a stored 1 passes false and ends in
  // onHeading(true). This also sets the first height and calls m_onExtend.
  m_heading->open(group->opened == 0);
}

void QuestNode::onHeading(bool opened) {
  m_group->opened = opened ? 1 : 0;
  displayLeafContainer(opened);
  const double headingHeight = m_heading->height();
  m_height =
      opened ? headingHeight + m_leafContainer->y() + m_leafContainer->height() : headingHeight;
  m_onExtend();
}

// A group drawn closed has never added its container, so the parent is checked before removal.
void QuestNode::displayLeafContainer(bool shown) {
  if (shown) {
    addChild(m_leafContainer);
  } else if (m_leafContainer->parent().get() == this) {
    removeChild(m_leafContainer);
  }
  m_tree->adjustNodePosition();
}

// The entry is looked up by index at each click, so the group must keep its entries in place while
// the rows live.
std::function<void(bool)> QuestNode::displayDetail(std::size_t index) {
  return [this, index](bool) {
    const Entry& entry = m_group->value[index];
    m_onDetail(entry.quest_id, entry);
  };
}

void QuestNode::clear() {
  if (m_heading) m_heading->removeEvent();
  for (const auto& leaf : m_leaves) leaf->removeEvent();
  m_leaves.clear();
}

}  // namespace town
