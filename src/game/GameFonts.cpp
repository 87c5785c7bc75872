/*
 * Registers two face names in the shared font table as aliases of one Chinese family.
 */
#include "game/GameFonts.h"

#include "platform/text/FontTable.h"

namespace game {

void GameFonts::registerAliases() {
  for (const char* name : {"GameFont", "CTLiShuSJ"}) {
    platform::FontTable::shared().addAlias(name, "宋体");
  }
}

}  // namespace game
