#pragma once

#include <string>

namespace battle {

// The award line of a result panel: the text's "$<1>" becomes the coins and "$<2>" the
// reputation, each amount in green.
std::string warAwardLine(const std::string& text, int coin, int fame);

}  // namespace battle
