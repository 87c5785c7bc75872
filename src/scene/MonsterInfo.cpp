/*
 * Joins the colour and the name into font markup, both inserted as they stand.
 */
#include "scene/MonsterInfo.h"

namespace scene {

std::string MonsterInfo::nameHtml() const {
  return "<font size='20' color='" + nameColor + "'>" + name + "</font>";
}

}  // namespace scene
