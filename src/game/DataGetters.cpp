// The data root's getters by name, through which sub-objects find their own model.
#include <map>

#include "challenge/SaoDangData.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/TimeData.h"
#include "items/ItemData.h"

namespace core {

SuperSubBasePtr Data::callGetter(const std::string& getterName) {
  using Getter = SuperSubBasePtr (*)(Data&);
  static const std::map<std::string, Getter, std::less<>> getters{
      {"time", [](Data& data) -> SuperSubBasePtr { return data.time(); }},
      {"player", [](Data& data) -> SuperSubBasePtr { return data.player(); }},
      {"item", [](Data& data) -> SuperSubBasePtr { return data.item(); }},
      {"saoDang", [](Data& data) -> SuperSubBasePtr { return data.saoDang(); }},
  };
  const auto found = getters.find(getterName);
  return found == getters.end() ? nullptr : found->second(*this);
}

}  // namespace core
