/*
 * Hands HPNumber the look of a damage number and keeps its layout.
 */
#include "battle/HPDown.h"

#include "battle/WarResources.h"

namespace battle {

HPDown::HPDown() : HPNumber({"HPDown", "_DownHp", &WarResources::RedDigit, 21}) {}

}  // namespace battle
