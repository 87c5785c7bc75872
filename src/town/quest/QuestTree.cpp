/*
 * Builds one node per group and stacks them in a column. The nodes point into m_groups, so that
 * vector must not change while they live. A node that opens or closes calls adjustNodePosition()
 * for the layout and refreshHeight() for the total.
 */
#include "town/quest/QuestTree.h"

#include "town/quest/QuestLeaf.h"
#include "town/quest/QuestNode.h"

namespace town {

QuestTree::QuestTree() = default;

QuestTree::~QuestTree() { clear(); }

void QuestTree::setDataProvider(Groups groups) {
  clear();
  removeChildren();
  m_nodes.clear();
  m_groups = std::move(groups);
  for (auto& group : m_groups) {
    auto node = std::make_shared<QuestNode>(this);
    addChild(node);
    node->setOnExtend([this] { refreshHeight(); });
    node->setOnDetail([this](int questId, const Entry& entry) { m_onDetail(questId, entry); });
    // The node joins the list with its callbacks set before it gets its data, because
    // setDataProvider() already calls back for layout, height and a focused quest.
    m_nodes.push_back(node);
    node->setDataProvider(&group);
  }
  adjustNodePosition();
  refreshHeight();
}

// Stacks by the displayed height(), not by Height(): nodes 20 and 60 high put the third at 88.
void QuestTree::adjustNodePosition() {
  double y = 0;
  for (const auto& node : m_nodes) {
    node->setY(y);
    y += node->height() + QuestLeaf::OffY;
  }
  if (m_onRenderList) m_onRenderList();
}

void QuestTree::refreshHeight() {
  m_height = 0;
  for (const auto& node : m_nodes) m_height += node->Height();
  m_onExtend();
}

void QuestTree::clear() {
  for (const auto& node : m_nodes) node->clear();
}

}  // namespace town
