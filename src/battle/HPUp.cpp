/*
 * Hands HPNumber the look of a healing number and keeps its layout.
 */
#include "battle/HPUp.h"

#include "battle/WarResources.h"

namespace battle {

HPUp::HPUp() : HPNumber({"HPUp", "_UpHp", &WarResources::GreenDigit, 21}) {}

}  // namespace battle
