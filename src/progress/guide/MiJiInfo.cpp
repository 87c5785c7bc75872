/*
 * Copies an entry's configuration row into typed fields once, then answers from live state whether
 * the entry is open and what label or count to show. getUnOpenLabel tests the same conditions as
 * isOpen, so a new condition has to be added to both.
 */
#include "progress/guide/MiJiInfo.h"

#include <algorithm>

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/Lang.h"
#include "core/utils/NumberText.h"
#include "family/Family.h"
#include "progress/MiJiType.h"
#include "progress/guide/MiJiData.h"
#include "progress/guide/MiJiLang.h"
#include "timedevent/MengYanData.h"

namespace progress {

using core::CustomObject;

MiJiInfo::MiJiInfo(int entryId, core::Data* data)
    : config(MiJiType::getMiJi(entryId)), m_data(data) {
  id = entryId;
  name = CustomObject::field(config, "name");
  // The categories are joined by "|".
  const std::string types = CustomObject::field(config, "type");
  // For "1|3" the passes store "1" and "3", then start reaches 4 and the loop ends. The min turns
  // "no separator found" into the end of the text, and empty pieces are dropped, so an empty field
  // gives no category.
  for (std::size_t start = 0; start <= types.size();) {
    const std::size_t end = std::min(types.find('|', start), types.size());
    if (end > start) type.push_back(types.substr(start, end - start));
    start = end + 1;
  }
  star = core::NumberText::readInt(CustomObject::field(config, "star"));
  openCondition = core::NumberText::readInt(CustomObject::field(config, "openCondition"));
  openValue = core::NumberText::readInt(CustomObject::field(config, "openValue"));
  targetUi = CustomObject::field(config, "targetUi");
  tip = CustomObject::field(config, "tip");
  desc = CustomObject::field(config, "desc");
  btnLabel = CustomObject::field(config, "btnLabel");
}

bool MiJiInfo::isOpen() const {
  if (m_data == nullptr) return false;
  // The value itself is enough: with openValue 30, level 29 is closed and level 30 open. A
  // condition that is neither of the two kinds sets no limit here.
  if (openCondition == MiJiData::OPEN_CONDITION_LEVEL &&
      m_data->player()->roleInfo.level < openValue) {
    return false;
  }
  if (openCondition == MiJiData::OPEN_CONDITION_FAMILY_LEVEL) {
    const auto family = family::Family::hasFamily() ? family::Family::SelfFamily() : nullptr;
    if (!family || family->Level < openValue) return false;
  }
  // The nightmare entry needs its event open on top of the condition above.
  return !nightmare() || m_data->mengYan()->isOpen;
}

std::string MiJiInfo::getUnOpenLabel() const {
  if (openCondition == MiJiData::OPEN_CONDITION_LEVEL) {
    // Tells the two reasons apart: once the level is reached, a closed nightmare entry can only be
    // waiting for its event, so naming a level would mislead.
    const bool levelReached = m_data != nullptr && m_data->player()->roleInfo.level >= openValue;
    if (nightmare() && levelReached) return MiJiLang::UnOpen();
    return std::to_string(openValue) + MiJiLang::LevelOpen();
  }
  if (openCondition == MiJiData::OPEN_CONDITION_FAMILY_LEVEL) {
    return core::Lang::sprintf(MiJiLang::FamilyLevelOpen(), openValue);
  }
  return {};
}

std::string MiJiInfo::num() const {
  if (!isOpen()) return "--";
  // Both counts must have arrived, as -1 marks one not sent. Server counts win over the local
  // text.
  if (numUsed != -1 && numMax != -1) return std::to_string(numUsed) + "/" + std::to_string(numMax);
  return m_localNum;
}

}  // namespace progress
