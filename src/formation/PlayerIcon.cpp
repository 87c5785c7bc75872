/*
 * Names the symbol for the base and builds the icon at construction.
 */
#include "formation/PlayerIcon.h"

namespace formation {

PlayerIcon::PlayerIcon() : IconBase("PlayerGrid") { build(); }

}  // namespace formation
