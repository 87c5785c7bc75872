/*
 * Puts a figure into the story's role container, emptied of its first child on construction, and
 * takes it out again on clear() or destruction.
 */
#include "shell/register/DramaRegister.h"

#include "platform/display/DisplayObjectContainer.h"

namespace shell {

DramaRegister::DramaRegister() : StoryPane("DramaRegister") {
  m_role = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_mcRole"));
  if (m_role && m_role->numChildren() > 0) m_role->removeChildAt(0);
}

DramaRegister::~DramaRegister() { DramaRegister::clear(); }

void DramaRegister::setRoleIcon(const platform::DisplayObjectPtr& figure) {
  if (!figure || !m_role) return;
  m_figure = figure;
  m_role->addChild(figure);
  figure->setX(0);
  figure->setY(0);
}

void DramaRegister::clear() {
  StoryPane::clear();
  // The current parent is asked, as the figure may have been moved elsewhere since setRoleIcon().
  if (m_figure && m_figure->parent()) m_figure->parent()->removeChild(m_figure);
  m_figure.reset();
}

}  // namespace shell
