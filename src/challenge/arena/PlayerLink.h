#pragma once

#include <string>

namespace challenge::arena {

// A player's name as HTML, underlined in #ffCC99, linking to the arena's player menu
// ("event:PlayerSuperSport_" GUID "_" name "_0"). The name loses "_" and quotes in the target,
// which the link reader splits on; a GUID that is not 16 hex digits gets no link.
std::string playerLink(const std::string& guid, const std::string& name, bool bold);

}  // namespace challenge::arena
