#include "timedevent/MengYanData.h"

#include "core/mvc/connection/Data.h"

namespace timedevent {

void MengYanData::parseWar(platform::ByteArray& body) {
  body.setPosition(0);
  m_warData->parseTower(body);
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::MengYanData> Data::mengYan() {
  return createObject<timedevent::MengYanData>();
}

}  // namespace core
