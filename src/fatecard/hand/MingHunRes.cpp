/*
 * Wraps one named icon symbol of the tile movie; release erases its sprite pool entry.
 */
#include "fatecard/hand/MingHunRes.h"

#include "fatecard/hand/MaJiang.h"

namespace fatecard {

MingHunRes::MingHunRes(const std::string& icon) { setSpriteInstance(icon, MaJiang::ASSET); }

void MingHunRes::release() { SpritePools().erase(_tempName); }

}  // namespace fatecard
