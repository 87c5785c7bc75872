#include "timedevent/MengYanData.h"

#include "core/mvc/connection/Data.h"

namespace core {

std::shared_ptr<timedevent::MengYanData> Data::mengYan() {
  return createObject<timedevent::MengYanData>();
}

}  // namespace core
