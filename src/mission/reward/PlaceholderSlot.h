#pragma once

#include <string>

namespace core {
class BaseSpritePane;
}

namespace mission {

// Puts the pane's instance where the owner's child of that name stood, at its position and
// depth, and takes the placeholder out. Without the placeholder the pane stays unplaced.
void fillPlaceholder(const core::BaseSpritePane& owner, const std::string& name,
                     core::BaseSpritePane& pane);

}  // namespace mission
